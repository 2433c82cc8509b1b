#pragma once

#include "platform/backends/BackendGuard.h"
#include "platform/core/Log.h"
#include "platform/ui/FontFiles.h"

namespace engine {

// Font files in a page: a path (the module's own file system, where the embedded font lies) is
// there already; any other name is a file of the site, fetched once into kFolder and read there
// from then on. A file that cannot be fetched arrives as nothing, after one line naming it.
class WebFontFiles : public FontFiles {
 public:
  static constexpr const char* kFolder = "/fonts";

  explicit WebFontFiles(Log& log) : log_(log) {}
  void fetch(const std::string& name, const Arrived& arrived) override;

 private:
  Log& log_;
};

}  // namespace engine
