# Helpers that give every folder the same shape: one library per folder, one test
# program per test folder, warnings on everywhere.

add_library(wb_warnings INTERFACE)
target_compile_options(wb_warnings INTERFACE -Wall -Wextra)

# wb_library(NAME <name> [DEPS ...])
# Builds every .cpp of the calling folder and its subfolders into the static library wb_<name>.
# A subfolder with a CMakeLists.txt of its own is a library of its own and is left out (add it with
# wb_add_subfolders). Headers are included by their path below src/ ("platform/core/Log.h").
# A subfolder named web/ is built only for the browser; DESKTOP lists the files, and DESKTOP_DEPS the
# libraries, that the browser build leaves out (the web/ files stand in for them).
function(wb_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPS;PRIVATE_DEPS;DESKTOP;DESKTOP_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE sublists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(sublist ${sublists})
    get_filename_component(subdir ${sublist} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${subdir}/")
  endforeach()
  if(EMSCRIPTEN)
    foreach(file ${ARG_DESKTOP})
      list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endforeach()
  else()
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/web/")
    list(APPEND ARG_PRIVATE_DEPS ${ARG_DESKTOP_DEPS})
  endif()
  if(sources)
    add_library(wb_${ARG_NAME} STATIC ${sources})
    target_include_directories(wb_${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(wb_${ARG_NAME} PUBLIC ${ARG_DEPS} PRIVATE wb_warnings ${ARG_PRIVATE_DEPS})
  else()
    add_library(wb_${ARG_NAME} INTERFACE)
    target_include_directories(wb_${ARG_NAME} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(wb_${ARG_NAME} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# wb_tests(NAME <name> [DEPS ...])
# Builds every .cpp of the calling test folder into test_<name> and registers its cases with CTest.
function(wb_tests)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A subfolder with a CMakeLists.txt of its own is a test program of its own.
  file(GLOB_RECURSE sublists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(sublist ${sublists})
    get_filename_component(subdir ${sublist} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${subdir}/")
  endforeach()
  if(NOT sources)
    # A folder whose tests are still being written builds an empty program, so its
    # CMakeLists.txt can already set properties on the target.
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/no_tests_yet.cpp "")
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/no_tests_yet.cpp)
  endif()
  add_executable(test_${ARG_NAME} ${sources})
  target_link_libraries(test_${ARG_NAME} PRIVATE ${ARG_DEPS} wb_testsupport wb_testhome GTest::gmock GTest::gtest_main wb_warnings)
  include(GoogleTest)
  # Tests never touch the player's own settings, logs, analytics, saves or caches: wb_testhome points
  # HOME and the XDG folders into the build tree inside the program, whoever starts it.
  gtest_discover_tests(test_${ARG_NAME} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin DISCOVERY_TIMEOUT 60)
endfunction()

# Adds every immediate subfolder of DIR that has a CMakeLists.txt, so folders can be added
# without touching a shared list.
function(wb_add_subfolders dir)
  file(GLOB children RELATIVE ${dir} CONFIGURE_DEPENDS ${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${dir}/${child} AND EXISTS ${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()
