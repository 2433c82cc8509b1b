# The browser program: the game, the session and the web entry point, with the font in the
# module's file system at the path the desktop reads it from.
file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS app/web/*.cpp)
add_executable(beadshop_web ${WEB_APP_SOURCES} app/GameSession.cpp app/LevelSource.cpp app/PictureDrop.cpp app/ScreenDrawing.cpp app/WalkSteering.cpp)
set_target_properties(beadshop_web PROPERTIES OUTPUT_NAME beadshop SUFFIX .js)
target_link_libraries(beadshop_web PRIVATE beadshop_game)
beadshop_warnings(beadshop_web)

set(BEADSHOP_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
if(NOT EXISTS ${BEADSHOP_WEB_FONT})
  message(FATAL_ERROR "${BEADSHOP_WEB_FONT} is missing: install Debian's fonts-dejavu-core")
endif()
target_link_options(beadshop_web PRIVATE
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=HEAPU8
  -lopenal
  -lidbfs.js
  "--preload-file=${BEADSHOP_WEB_FONT}@${BEADSHOP_WEB_FONT}")
set_property(TARGET beadshop_web APPEND PROPERTY LINK_DEPENDS ${BEADSHOP_WEB_FONT})

# The page itself is ours: emscripten's own page template does not survive its minifier here.
add_custom_command(TARGET beadshop_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html
          $<TARGET_FILE_DIR:beadshop_web>/index.html
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/web/single-copy.js
          $<TARGET_FILE_DIR:beadshop_web>/single-copy.js)
