#include "app/session/UiFontSwitch.h"

#include <string>
#include <utility>

namespace app {

UiFontSwitch::UiFontSwitch(Choose choose, engine::FontFiles& files, engine::Log& log, float pixelHeight)
    : choose_(std::move(choose)), files_(files), log_(log), pixelHeight_(pixelHeight) {
  request(choose_({}));
}

UiFontSwitch::~UiFontSwitch() = default;

void UiFontSwitch::useLanguage(std::string_view language) { request(choose_(language)); }

void UiFontSwitch::request(FontChoice choice) {
  const std::uint64_t id = ++requestId_;
  if (font_ && choice == current_) {
    // Back to the font already drawn: whatever was under way is dropped.
    pending_ = {};
    return;
  }
  const std::size_t faces = choice.faces.size();
  pending_ = Request{std::move(choice), std::vector<std::optional<std::filesystem::path>>(faces), 0};
  for (std::size_t face = 0; face < faces; ++face) {
    const std::weak_ptr<UiFontSwitch*> self = self_;
    // A copy: a fetch that arrives at once may finish the request, and its names with it.
    const std::string name = pending_.choice.faces[face];
    files_.fetch(name, [self, id, face](std::optional<std::filesystem::path> path) {
      if (const auto alive = self.lock()) (*alive)->arrive(id, face, std::move(path));
    });
    // A fetch that failed at once has ended the request.
    if (id != requestId_ || pending_.choice.faces.empty()) return;
  }
}

void UiFontSwitch::arrive(std::uint64_t id, std::size_t face, std::optional<std::filesystem::path> path) {
  if (id != requestId_ || pending_.choice.faces.empty()) return;
  if (!path) {
    pending_ = {};
    return;
  }
  pending_.paths[face] = std::move(path);
  if (++pending_.arrived < pending_.paths.size()) return;
  std::vector<std::filesystem::path> paths;
  for (auto& arrived : pending_.paths) paths.push_back(std::move(*arrived));
  Request done = std::move(pending_);
  pending_ = {};
  std::optional<engine::Font> font = engine::Font::load(paths, pixelHeight_, done.choice.codepoints, log_);
  if (!font) return;
  // The font drawn so far goes only once whoever draws has the new one.
  const std::unique_ptr<engine::Font> previous = std::exchange(font_, std::make_unique<engine::Font>(std::move(*font)));
  current_ = std::move(done.choice);
  if (changed_) changed_(font_.get());
}

}  // namespace app
