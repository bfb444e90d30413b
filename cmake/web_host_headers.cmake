# The browser build takes two header-only libraries from the machine's Debian packages
# (nlohmann-json3-dev, libstb-dev). Only their own folders are put on the include path, through
# links in the build folder, so no other host header can reach the WebAssembly compiler.
set(WORKSHOP_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${WORKSHOP_HOST_HEADERS})
foreach(dir nlohmann stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/install-deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${WORKSHOP_HOST_HEADERS}/${dir} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${WORKSHOP_HOST_HEADERS})
add_library(PkgConfig::STB INTERFACE IMPORTED)
target_include_directories(PkgConfig::STB SYSTEM INTERFACE ${WORKSHOP_HOST_HEADERS})
