# The browser game: build/web/workshop.js + workshop.wasm, with the bot's autoplay plans (played
# only when the page's address asks for one). The page around it is web/ (scripts/web-build.sh
# puts the page, the data packages and the packs beside it).
set(WORKSHOP_WEB_PLANS
  web/web_plans.cpp
  bot/autoplay.cpp bot/plan_menu.cpp bot/plan_packaging.cpp bot/plan_parents.cpp
  bot/plan_solid.cpp bot/plan_stuffed.cpp)
add_executable(workshop web/main.cpp ${WORKSHOP_WEB_PLANS})
target_include_directories(workshop PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(workshop PRIVATE workshop_game workshop_web workshop_headless workshop_warnings)
set_target_properties(workshop PROPERTIES SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site)
set_property(TARGET workshop APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/workshop.js)
target_link_options(workshop PRIVATE
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=134217728"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s ENVIRONMENT=web"
  "SHELL:-s EXIT_RUNTIME=0"
  # SDL's browser audio calls these helpers of Emscripten's library (listed in a file: their
  # names begin with a dollar sign, which no shell would pass on).
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/web_library_functions.json"
  "SHELL:-s EXPORTED_FUNCTIONS=['_main','_malloc','_free','_workshop_back_key','_workshop_upright']"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','FS_createPath','FS_createDataFile','FS_createPreloadedFile','UTF8ToString']"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/workshop.js")
