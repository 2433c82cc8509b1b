#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/session/LanguageFonts.h"
#include "platform/core/Log.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontFiles.h"
#include "platform/ui/UiFonts.h"

namespace app {

// The UI font of the drawn modes, switched by language. A switch fetches the chosen faces through
// FontFiles and bakes them once all have arrived; meanwhile, and for good when a face cannot be had
// or baked (the fetch or the font says so in one line), the texts keep the font they have. A later
// switch supersedes one still under way.
class UiFontSwitch final : public engine::UiFonts {
 public:
  using Choose = std::function<FontChoice(std::string_view language)>;
  using Changed = std::function<void(const engine::Font*)>;

  // Starts with the choice for no language in particular (the Latin font), fetched and baked at
  // once when the files allow it.
  UiFontSwitch(Choose choose, engine::FontFiles& files, engine::Log& log, float pixelHeight);
  ~UiFontSwitch() override;
  UiFontSwitch(const UiFontSwitch&) = delete;
  UiFontSwitch& operator=(const UiFontSwitch&) = delete;

  // Null until a first font is baked.
  const engine::Font* font() const { return font_.get(); }
  // Called with each new font, once it has replaced the one before.
  void onChange(Changed changed) { changed_ = std::move(changed); }

  void useLanguage(std::string_view language) override;

 private:
  struct Request {
    FontChoice choice;
    std::vector<std::optional<std::filesystem::path>> paths;
    std::size_t arrived = 0;
  };

  void request(FontChoice choice);
  void arrive(std::uint64_t id, std::size_t face, std::optional<std::filesystem::path> path);

  Choose choose_;
  engine::FontFiles& files_;
  engine::Log& log_;
  float pixelHeight_;
  Changed changed_;
  std::unique_ptr<engine::Font> font_;
  FontChoice current_;
  Request pending_;
  std::uint64_t requestId_ = 0;
  // Fetches still out when this switch goes hold this weakly and so arrive nowhere.
  std::shared_ptr<UiFontSwitch*> self_ = std::make_shared<UiFontSwitch*>(this);
};

}  // namespace app
