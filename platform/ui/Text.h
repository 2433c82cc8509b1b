#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/ui/RectBox.h"
#include "platform/ui/RichText.h"

namespace engine {

enum class TextAlignment { Left, Centre, Right };

// A text label in its rect. The string may carry color tags (see RichText); the renderer draws
// the parsed runs, and tests and the scenario dump read the plain text. Font size is in canvas
// units.
class Text : public RectBox {
 public:
  // As written, tags included.
  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  // The text without its color tags.
  const std::string& plainText() const { return parsed_.plain(); }
  const RichText& richText() const { return parsed_; }

  Vec4 color() const { return color_; }
  void setColor(Vec4 color) { color_ = color; }
  float fontSize() const { return fontSize_; }
  void setFontSize(float size) { fontSize_ = size; }
  // A rim of `width` canvas units around every stroke, drawn under the text, so that it reads over
  // a background that varies. No rim while the width is 0 or the colour clear.
  Vec4 outlineColor() const { return outlineColor_; }
  float outlineWidth() const { return outlineWidth_; }
  void setOutline(Vec4 color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
  }
  TextAlignment alignment() const { return alignment_; }

 private:
  std::string text_;
  RichText parsed_;
  Vec4 color_{1.0f};
  float fontSize_ = 40.0f;
  Vec4 outlineColor_{0.0f};
  float outlineWidth_ = 0.0f;
  TextAlignment alignment_ = TextAlignment::Centre;
};

}  // namespace engine
