/*
 * Finds a font by name and hands its path to the arrived callback, at once when the file is
 * already in the module's file system, otherwise after an asynchronous download that ends in
 * fetched() or failed().
 */
#include "platform/backends/web/WebFontFiles.h"

#include <emscripten.h>
#include <fmt/format.h>

#include <memory>
#include <system_error>
#include <utility>

namespace engine {
namespace {

struct Fetch {
  std::string name;
  std::filesystem::path file;
  FontFiles::Arrived arrived;
  Log* log;
};

void fetched(unsigned /*handle*/, void* data, const char* /*file*/) {
  const std::unique_ptr<Fetch> fetch(static_cast<Fetch*>(data));
  fetch->arrived(fetch->file);
}

void failed(unsigned /*handle*/, void* data, int status) {
  const std::unique_ptr<Fetch> fetch(static_cast<Fetch*>(data));
  fetch->log->error(fmt::format("{}: the font could not be fetched (HTTP status {})", fetch->name, status));
  fetch->arrived(std::nullopt);
}

}  // namespace

void WebFontFiles::fetch(const std::string& name, const Arrived& arrived) {
  if (!name.empty() && name.front() == '/') {
    arrived(std::filesystem::path(name));
    return;
  }
  // Only the last part of the name is kept: "a/b.ttf" is stored as /fonts/b.ttf.
  const std::filesystem::path file = std::filesystem::path(kFolder) / std::filesystem::path(name).filename();
  std::error_code error;
  if (std::filesystem::is_regular_file(file, error)) {
    arrived(file);
    return;
  }
  std::filesystem::create_directories(kFolder, error);
  // On the heap because it must outlive this call; whichever callback ends the request takes
  // ownership and frees it.
  auto* pending = new Fetch{name, file, arrived, &log_};
  emscripten_async_wget2(name.c_str(), file.c_str(), "GET", "", pending, &fetched, &failed, nullptr);
}

}  // namespace engine
