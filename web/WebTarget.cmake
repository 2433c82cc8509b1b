# The browser program: the page's host on the session, with the font in the module's file system at
# the path the desktop reads it from.
beadshop_sources(WEB_SOURCES FOLDERS app/web EXCLUDE_REGEX "/app/web/icons/" ENTRY_POINTS app/web/WebMain.cpp)
add_executable(beadshop_web app/web/WebMain.cpp ${WEB_SOURCES})
set_target_properties(beadshop_web PROPERTIES OUTPUT_NAME beadshop SUFFIX .js)
target_link_libraries(beadshop_web PRIVATE beadshop_session)
beadshop_warnings(beadshop_web)

# The linker's own outputs go to module/; the site step turns them into the served site/.
set_target_properties(beadshop_web PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/module")

# Build steps run on Debian's Python, which has fontTools (python3-fonttools).
set(BEADSHOP_PYTHON /usr/bin/python3)
find_program(BEADSHOP_BROTLI brotli REQUIRED)

# The UI font, cut down to the code points the game's texts use, printable ASCII and the printable
# pattern's multiplication sign (the atlas of platform/ui/Font.cpp also bakes the rest of the upper
# half of Latin-1, which the cut font draws as its empty glyph), without hinting, which the atlas
# does not use; kerning stays.
set(BEADSHOP_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
if(NOT EXISTS ${BEADSHOP_WEB_FONT})
  message(FATAL_ERROR "${BEADSHOP_WEB_FONT} is missing: install Debian's fonts-dejavu-core")
endif()
set(BEADSHOP_WEB_FONT_CUT "${CMAKE_BINARY_DIR}/DejaVuSans-ui.ttf")
add_custom_command(OUTPUT "${BEADSHOP_WEB_FONT_CUT}"
  COMMAND ${BEADSHOP_PYTHON} -m fontTools.subset ${BEADSHOP_WEB_FONT} --unicodes=U+0020-007E,U+00D7
          --no-hinting --legacy-kern --layout-features=kern --drop-tables+=GSUB,MATH,FFTM
          "--output-file=${BEADSHOP_WEB_FONT_CUT}"
  DEPENDS ${BEADSHOP_WEB_FONT}
  COMMENT "Cutting the UI font down to the glyphs the game draws")
add_custom_target(beadshop_web_font DEPENDS "${BEADSHOP_WEB_FONT_CUT}")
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
          --out "${CMAKE_BINARY_DIR}/site"
  COMMAND ${CMAKE_COMMAND} -E touch "${BEADSHOP_SITE_STAMP}"
  DEPENDS beadshop_web ${BEADSHOP_ICON_FILES} ${BEADSHOP_PAGE_FILES} ${CMAKE_CURRENT_SOURCE_DIR}/web/site.py
  COMMENT "Writing the site")
add_custom_target(beadshop_site ALL DEPENDS "${BEADSHOP_SITE_STAMP}")
