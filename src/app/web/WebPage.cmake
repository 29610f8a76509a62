# The browser page: wavebreak.js and .wasm, the packed assets (wavebreak.data) and our own page,
# all in build/web/site, which scripts/web serves.
if(NOT IS_DIRECTORY "${WB_WEB_ASSETS}/sounds")
  message(FATAL_ERROR "WB_WEB_ASSETS='${WB_WEB_ASSETS}' holds no generated assets: build the default preset first")
endif()
set(site ${CMAKE_BINARY_DIR}/site)
file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/*.cpp)
add_executable(wavebreak ${web_sources})
target_link_libraries(wavebreak PRIVATE wb_app wb_warnings)
target_compile_definitions(wavebreak PRIVATE WB_VERSION_TEXT="${PROJECT_VERSION}")
set_target_properties(wavebreak PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX .js)
set(page ${CMAKE_CURRENT_SOURCE_DIR}/web/page)
target_link_options(wavebreak PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_wb_page_report
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,FS
  "SHELL:--pre-js ${page}/storage.js"
  "SHELL:--preload-file ${WB_WEB_ASSETS}@/assets"
  # The horde's designer data (a few kilobytes), laid over the assets for ?--data-dir=/datasets/horde.
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/bench/horde/data@/overlays/horde/data")
set_property(TARGET wavebreak APPEND PROPERTY LINK_DEPENDS ${page}/storage.js)
add_custom_command(TARGET wavebreak POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page}/index.html ${site}/index.html)
