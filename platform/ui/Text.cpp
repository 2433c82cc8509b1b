#include "platform/ui/Text.h"

namespace engine {

void Text::setText(std::string_view text) {
  // Labels are often rewritten with the same value every frame; skip the parse then.
  if (text == text_) return;
  text_ = text;
  parsed_ = RichText::parse(text_);
}

}  // namespace engine
