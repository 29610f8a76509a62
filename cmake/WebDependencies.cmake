# The web build's libraries. Box2D and SDL2 were built for the web by scripts/web from their Debian
# source packages into WB_WEB_DEPS; the header-only ones are Debian's own headers, reached through a
# folder of links so that the compiler never sees the rest of /usr/include (the host's C library).
set(WB_WEB_DEPS "" CACHE PATH "Where scripts/web built Box2D and SDL2 for the web")
set(WB_WEB_ASSETS "" CACHE PATH "The assets folder the host build generated, packed into the page")
if(NOT EXISTS "${WB_WEB_DEPS}/prefix/lib/libbox2d.a" OR NOT EXISTS "${WB_WEB_DEPS}/prefix/lib/libSDL2.a")
  message(FATAL_ERROR "No web builds of Box2D and SDL2 under WB_WEB_DEPS='${WB_WEB_DEPS}': run scripts/web")
endif()

# What the toolchain's C++ library lacks of C++20 and the game uses.
include_directories(SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-include)
add_compile_options(-Wno-deprecated-experimental-coroutine)

set(headers ${CMAKE_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${headers}/GL)
foreach(dir glm nlohmann fmt spdlog stb CLI)
  file(CREATE_LINK /usr/include/${dir} ${headers}/${dir} SYMBOLIC)
endforeach()
file(CREATE_LINK /usr/include/GL/glcorearb.h ${headers}/GL/glcorearb.h SYMBOLIC)

function(wb_web_headers name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${headers})
  target_compile_definitions(${name} INTERFACE ${ARGN})
endfunction()
wb_web_headers(glm::glm GLM_FORCE_SILENT_WARNINGS)
wb_web_headers(nlohmann_json::nlohmann_json)
wb_web_headers(fmt::fmt FMT_HEADER_ONLY)
wb_web_headers(spdlog::spdlog SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
wb_web_headers(CLI11::CLI11)
wb_web_headers(Threads::Threads)

add_library(box2d::box2d STATIC IMPORTED GLOBAL)
set_target_properties(box2d::box2d PROPERTIES IMPORTED_LOCATION ${WB_WEB_DEPS}/prefix/lib/libbox2d.a
  INTERFACE_INCLUDE_DIRECTORIES ${WB_WEB_DEPS}/prefix/include)
add_library(SDL2::SDL2 STATIC IMPORTED GLOBAL)
set_target_properties(SDL2::SDL2 PROPERTIES IMPORTED_LOCATION ${WB_WEB_DEPS}/prefix/lib/libSDL2.a
  INTERFACE_INCLUDE_DIRECTORIES ${WB_WEB_DEPS}/prefix/include/SDL2)
