#include "platform/backends/web/BrowserDownload.h"

#include <emscripten.h>

#include <cstdlib>

namespace engine {
namespace {

// The page scripts below are JavaScript, which the C++ layout would break.
// clang-format off
// Saves `size` bytes at `bytes` as the download `name`; the browser's fault, or null when it took
// it, to be freed by the caller.
EM_JS(char*, downloadBytes, (const char* name, const void* bytes, int size), {
  try {
    var fileName = UTF8ToString(name);
    var type = fileName.toLowerCase().endsWith('.png') ? 'image/png' : 'application/octet-stream';
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([HEAPU8.slice(bytes, bytes + size)], { type: type }));
    link.download = fileName;
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The download has its copy once it has started; the address only holds the bytes.
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    return 0;
  } catch (error) {
    var text = String(error && error.message ? error.message : error);
    var length = lengthBytesUTF8(text) + 1;
    var copy = _malloc(length);
    stringToUTF8(text, copy, length);
    return copy;
  }
});
// clang-format on

}  // namespace

std::optional<std::string> BrowserDownload::offer(std::string_view name, std::span<const std::byte> bytes, Log& log) {
  const std::string fileName(name);
  if (char* fault = downloadBytes(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size()))) {
    log.error(fileName + ": the browser did not take the download (" + fault + ")");
    std::free(fault);
    return std::nullopt;
  }
  return fileName;
}

}  // namespace engine
