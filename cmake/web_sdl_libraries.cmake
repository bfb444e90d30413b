# SDL2, SDL2_mixer, SDL2_ttf, HarfBuzz, FreeType and libunibreak as built by scripts/web-deps.sh.
set(WORKSHOP_WEB_PREFIX "" CACHE PATH "The prefix of scripts/web-deps.sh (build-web/deps/prefix)")
if(NOT EXISTS "${WORKSHOP_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no browser libraries in '${WORKSHOP_WEB_PREFIX}': run scripts/web-deps.sh")
endif()
add_library(workshop_web_sdl_libraries INTERFACE)
target_include_directories(workshop_web_sdl_libraries SYSTEM INTERFACE
  ${WORKSHOP_WEB_PREFIX}/include/SDL2 ${WORKSHOP_WEB_PREFIX}/include
  ${PROJECT_SOURCE_DIR}/cmake/web_gl)
set(_libs)
foreach(lib SDL2_ttf SDL2_mixer SDL2 harfbuzz freetype unibreak)
  find_library(_lib_${lib} NAMES ${lib} PATHS ${WORKSHOP_WEB_PREFIX}/lib NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  list(APPEND _libs ${_lib_${lib}})
endforeach()
target_link_libraries(workshop_web_sdl_libraries INTERFACE ${_libs})
target_link_options(workshop_web_sdl_libraries INTERFACE
  "SHELL:-s MIN_WEBGL_VERSION=2" "SHELL:-s MAX_WEBGL_VERSION=2")
