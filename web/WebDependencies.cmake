# The browser build's libraries: Debian's header-only ones, seen through a folder of links so that
# the rest of /usr/include, built for the desktop, never mixes with the compiler's own sysroot.
set(BEADSHOP_HOST_INCLUDE "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${BEADSHOP_HOST_INCLUDE}")
foreach(folder glm fmt toml++ stb)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: install Debian's headers for ${folder} (scripts/install-deps)")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${BEADSHOP_HOST_INCLUDE}/${folder}" SYMBOLIC)
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE "${BEADSHOP_HOST_INCLUDE}")
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE "${BEADSHOP_HOST_INCLUDE}")
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
set(TOMLPP_INCLUDE_DIR "${BEADSHOP_HOST_INCLUDE}")
set(STB_INCLUDE_DIR "${BEADSHOP_HOST_INCLUDE}/stb")

# The C++ is optimised for speed and the module's own optimiser (wasm-opt, at link) for size: -Oz
# in the compiler too saves another 40 KB of brotli but costs about 40 % more game work per frame,
# while -O3 with wasm-opt -Oz does the game's work as fast as -O3 alone in a smaller module.
set(BEADSHOP_WEB_COMPILE_OPTIMIZE "-O3" CACHE STRING "Optimisation of the browser build's C++")
set(BEADSHOP_WEB_LINK_OPTIMIZE "-Oz" CACHE STRING "Optimisation of the browser build's module at link")
set(CMAKE_CXX_FLAGS_RELEASE "${BEADSHOP_WEB_COMPILE_OPTIMIZE} -DNDEBUG")

# Routines are coroutines, which the browser compiler's library has only as experimental
# (platform/timing/Coroutine.h), and it warns about that. The module makes no tail calls: with
# WebAssembly's tail calls this compiler can hand a callee an argument copy in the frame it has
# just freed (a string_view key, read after it is overwritten), and browsers without them run it.
add_compile_options(-fno-optimize-sibling-calls -Wno-deprecated-experimental-coroutine)

# Desktop backends (SDL window, SDL audio, SQLite preferences) stay out; platform/backends/web
# takes their place. platform/backends/stub needs no library and builds in both.
set(BEADSHOP_DESKTOP_ONLY_SOURCES "/platform/backends/(sdl|sqlite)/")
