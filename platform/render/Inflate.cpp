#include "platform/render/Inflate.h"

#include <climits>

#ifdef __EMSCRIPTEN__
// The browser build has no libdeflate; the image reader's own inflate is built in Png.cpp.
#include <stb_image.h>
#else
#include <libdeflate.h>

#include <memory>
#endif

namespace engine {

bool inflateExactly(std::span<const std::byte> compressed, std::span<std::uint8_t> out) {
  if (compressed.size() > static_cast<std::size_t>(INT_MAX) || out.size() > static_cast<std::size_t>(INT_MAX)) {
    return false;
  }
#ifdef __EMSCRIPTEN__
  const int made =
      stbi_zlib_decode_buffer(reinterpret_cast<char*>(out.data()), static_cast<int>(out.size()),
                              reinterpret_cast<const char*>(compressed.data()), static_cast<int>(compressed.size()));
  return made == static_cast<int>(out.size());
#else
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
      libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
  if (!inflater) return false;
  // Without a place for the length made, the library insists on filling `out` exactly.
  return libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), out.data(), out.size(),
                                    nullptr) == LIBDEFLATE_SUCCESS;
#endif
}

}  // namespace engine
