# The browser program: the page's host on the session, with the Latin font in the module's file
# system at the path the desktop reads it from.
beadshop_sources(WEB_SOURCES FOLDERS app/web EXCLUDE_REGEX "/app/web/icons/" ENTRY_POINTS app/web/WebMain.cpp)
add_executable(beadshop_web app/web/WebMain.cpp ${WEB_SOURCES})
set_target_properties(beadshop_web PROPERTIES OUTPUT_NAME beadshop SUFFIX .js)
target_link_libraries(beadshop_web PRIVATE beadshop_session)
beadshop_warnings(beadshop_web)

# The linker's own outputs go to module/; the site step turns them into the served site/.
set_target_properties(beadshop_web PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/module")

find_program(BEADSHOP_BROTLI brotli REQUIRED)

# The fonts cut down to the glyphs of the languages' strings (scripts/language-fonts.py), without
# hinting, which the atlas does not use; kerning stays. The Latin font, with printable ASCII and the
# printable pattern's multiplication sign beside, goes inside the module at the path the desktop
# reads it from; each language with a font of its own gets a file of the site, fetched only once
# that language is chosen.
set(BEADSHOP_WEB_FONT ${BEADSHOP_LATIN_FONT})
set(BEADSHOP_WEB_CJK_FONT ${BEADSHOP_CJK_FONT})
foreach(font ${BEADSHOP_WEB_FONT} ${BEADSHOP_WEB_CJK_FONT})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: run scripts/install-deps")
  endif()
endforeach()
set(BEADSHOP_WEB_FONTS "${CMAKE_BINARY_DIR}/fonts")
set(BEADSHOP_WEB_FONT_CUT "${BEADSHOP_WEB_FONTS}/latin.ttf")
set(BEADSHOP_WEB_FONT_FILES "${BEADSHOP_WEB_FONT_CUT}")
foreach(language ${BEADSHOP_OWN_FONT_LANGUAGES})
  if(EXISTS ${BEADSHOP_LANG_DIR}/${language}.toml)
    list(APPEND BEADSHOP_WEB_FONT_FILES "${BEADSHOP_WEB_FONTS}/${language}.ttf")
  endif()
endforeach()
add_custom_command(OUTPUT ${BEADSHOP_WEB_FONT_FILES}
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${BEADSHOP_WEB_FONTS}"
  COMMAND ${BEADSHOP_PYTHON} ${BEADSHOP_LANGUAGE_FONTS} cut --lang-dir ${BEADSHOP_LANG_DIR}
          --own-font ${BEADSHOP_OWN_FONT_ARGUMENT} --latin-font ${BEADSHOP_WEB_FONT}
          --own-font-file ${BEADSHOP_WEB_CJK_FONT} --out "${BEADSHOP_WEB_FONTS}"
  DEPENDS ${BEADSHOP_WEB_FONT} ${BEADSHOP_WEB_CJK_FONT} ${LANGUAGE_FILES} ${BEADSHOP_LANGUAGE_FONTS}
  COMMENT "Cutting the fonts down to the glyphs of the languages' strings")
add_custom_target(beadshop_web_font DEPENDS ${BEADSHOP_WEB_FONT_FILES})
add_dependencies(beadshop_web beadshop_web_font)

target_link_options(beadshop_web PRIVATE
  ${BEADSHOP_WEB_LINK_OPTIMIZE}
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -sMALLOC=emmalloc
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=HEAPU8
  -lopenal
  -lidbfs.js
  # Inside the module, at the path the desktop reads the font from: no separate download.
  "--embed-file=${BEADSHOP_WEB_FONT_CUT}@${BEADSHOP_WEB_FONT}")
set_property(TARGET beadshop_web APPEND PROPERTY LINK_DEPENDS "${BEADSHOP_WEB_FONT_CUT}")

# The icon, drawn by the game's own icon code in a small program that node runs at build time.
add_executable(beadshop_write_app_icons app/web/icons/WriteAppIcons.cpp)
set_target_properties(beadshop_write_app_icons PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools")
target_link_libraries(beadshop_write_app_icons PRIVATE beadshop_game)
# Compiled synchronously: this emscripten would fetch() the module by its file path on newer node.
target_link_options(beadshop_write_app_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0)
beadshop_warnings(beadshop_write_app_icons)
set(BEADSHOP_ICONS "${CMAKE_BINARY_DIR}/icons")
set(BEADSHOP_ICON_SIDES 32 180 192 512)
set(BEADSHOP_ICON_ARGUMENTS)
set(BEADSHOP_ICON_FILES)
foreach(side ${BEADSHOP_ICON_SIDES})
  list(APPEND BEADSHOP_ICON_ARGUMENTS ${side} "${BEADSHOP_ICONS}/icon-${side}.png")
  list(APPEND BEADSHOP_ICON_FILES "${BEADSHOP_ICONS}/icon-${side}.png")
endforeach()
find_program(BEADSHOP_NODE node REQUIRED)
add_custom_command(OUTPUT ${BEADSHOP_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${BEADSHOP_ICONS}"
  COMMAND ${BEADSHOP_NODE} $<TARGET_FILE:beadshop_write_app_icons> ${BEADSHOP_ICON_ARGUMENTS}
  DEPENDS beadshop_write_app_icons
  COMMENT "Drawing the app icons")

# The served site: the page, the script and module under names that carry their content's hash,
# the manifest, the icons and the service worker, each text file also brotli- and gzip-compressed.
set(BEADSHOP_PAGE_FILES web/index.html web/single-copy.js web/sw.js web/manifest.webmanifest)
list(TRANSFORM BEADSHOP_PAGE_FILES PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
set(BEADSHOP_SITE_STAMP "${CMAKE_BINARY_DIR}/site.stamp")
add_custom_command(OUTPUT "${BEADSHOP_SITE_STAMP}"
  COMMAND ${BEADSHOP_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/web/site.py --module "${CMAKE_BINARY_DIR}/module"
          --page "${CMAKE_CURRENT_SOURCE_DIR}/web" --icons "${BEADSHOP_ICONS}" --brotli "${BEADSHOP_BROTLI}"
          --fonts "${BEADSHOP_WEB_FONTS}" --out "${CMAKE_BINARY_DIR}/site"
  COMMAND ${CMAKE_COMMAND} -E touch "${BEADSHOP_SITE_STAMP}"
  DEPENDS beadshop_web ${BEADSHOP_ICON_FILES} ${BEADSHOP_PAGE_FILES} ${BEADSHOP_WEB_FONT_FILES} ${CMAKE_CURRENT_SOURCE_DIR}/web/site.py
  COMMENT "Writing the site")
add_custom_target(beadshop_site ALL DEPENDS "${BEADSHOP_SITE_STAMP}")

# What runs once at the start or on a rare action is optimised for size: building the scene and
# its assets, synthesising the sounds, reading the levels and languages, importing a picture, the
# game's flow from one screen to the next, the rooms, the adverts, the sound settings, saving,
# analytics, baking the font, compiling the shaders, the session and the page's stores and
# pickers. What runs every frame (the level's play, the movement, the UI, the mixer, the engine's
# scene, physics, tweens and drawing) keeps -O3, at the same game work per frame in a smaller
# first download.
file(GLOB_RECURSE BEADSHOP_WEB_ONCE_SOURCES
  ${CMAKE_SOURCE_DIR}/game/builders/*.cpp ${CMAKE_SOURCE_DIR}/game/art/*.cpp
  ${CMAKE_SOURCE_DIR}/game/levelfiles/*.cpp ${CMAKE_SOURCE_DIR}/game/text/*.cpp
  ${CMAKE_SOURCE_DIR}/game/assets/*.cpp ${CMAKE_SOURCE_DIR}/game/scripting/*.cpp
  ${CMAKE_SOURCE_DIR}/game/flow/*.cpp ${CMAKE_SOURCE_DIR}/game/rooms/*.cpp
  ${CMAKE_SOURCE_DIR}/game/ads/*.cpp ${CMAKE_SOURCE_DIR}/game/audio/*.cpp ${CMAKE_SOURCE_DIR}/platform/ui/Font.cpp
  ${CMAKE_SOURCE_DIR}/platform/backends/gl/GlProgram.cpp ${CMAKE_SOURCE_DIR}/platform/render/Texture.cpp
  ${CMAKE_SOURCE_DIR}/platform/backends/web/PersistentFolder.cpp ${CMAKE_SOURCE_DIR}/platform/backends/web/Browser*.cpp
  ${CMAKE_SOURCE_DIR}/platform/backends/web/Web[FHP]*.cpp
  ${CMAKE_SOURCE_DIR}/app/session/*.cpp ${CMAKE_SOURCE_DIR}/platform/storage/*.cpp
  ${CMAKE_SOURCE_DIR}/platform/ads/*.cpp ${CMAKE_SOURCE_DIR}/game/storage/*.cpp
  ${CMAKE_SOURCE_DIR}/platform/audio/Synth.cpp ${CMAKE_SOURCE_DIR}/platform/analytics/*.cpp
  ${CMAKE_SOURCE_DIR}/platform/video/*.cpp ${CMAKE_SOURCE_DIR}/platform/core/JsonString.cpp
  ${CMAKE_SOURCE_DIR}/platform/core/Log.cpp ${CMAKE_SOURCE_DIR}/platform/core/Utf8.cpp
  ${CMAKE_SOURCE_DIR}/platform/render/MeshGeometry.cpp ${CMAKE_SOURCE_DIR}/platform/render/Png*.cpp)
set_source_files_properties(${BEADSHOP_WEB_ONCE_SOURCES} PROPERTIES COMPILE_OPTIONS -Os)
