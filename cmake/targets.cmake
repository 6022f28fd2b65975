# The kinds of target in this project. Each takes the sources of its own folder, sub-folders included.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# Headers that nearly every file of a kind includes are compiled once and shared.
function(wuffet_precompiled_header name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
wuffet_precompiled_header(common_headers)
set(scene_headers src/engine/scene/scenes.h src/engine/tween/tween.h)
wuffet_precompiled_header(game_headers ${scene_headers})
wuffet_precompiled_header(test_headers ${scene_headers} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock GTest::gtest)

# Optimising tests costs more time than it saves. A target takes these options along with its precompiled header.
target_compile_options(test_headers PRIVATE -O0)
if(WUFFET_QUICK_BUILD)
  target_compile_options(game_headers PRIVATE -O0)
endif()

# Adds every direct sub-folder of the given folders that has a CMakeLists.txt.
function(wuffet_add_folders)
  foreach(parent ${ARGN})
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list ${lists})
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

# USES names our own targets; PACKAGES names pkg-config packages, which stay private to the target.
function(wuffet_link name headers)
  cmake_parse_arguments(arg "" "" "USES;PACKAGES" ${ARGN})
  target_link_libraries(${name} PUBLIC ${arg_USES} fmt::fmt)
  if(arg_PACKAGES)
    pkg_check_modules(${name}_packages REQUIRED QUIET IMPORTED_TARGET GLOBAL ${arg_PACKAGES})
    target_link_libraries(${name} PRIVATE PkgConfig::${name}_packages)
  endif()
  target_precompile_headers(${name} REUSE_FROM ${headers})
  target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:${headers},COMPILE_OPTIONS>)
endfunction()

# Every engine library, and those with every library of the game.
add_library(engine INTERFACE)
add_library(game INTERFACE)
target_link_libraries(game INTERFACE engine)

# The game's folders, bottom to top. Each floor links and includes only the engine and the floors before it here; where
# a lower floor must reach a higher one, it owns an event, a hook or an interface that the higher one fills. Linking
# alone lets an upward include through (every target sees src/), so build.EveryIncludePointsDownwards checks the
# sources, and docs/architecture.md names the same order.
set(WUFFET_GAME_FLOORS baselib packs appshell commonui core presentation world minigames home tutorial)

# wuffet_library(name USES ... PACKAGES ...): every source but main.cpp. The floors and whatever uses the game share the
# game's precompiled header.
function(wuffet_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  if(game IN_LIST ARGN OR "${name}" IN_LIST WUFFET_GAME_FLOORS)
    wuffet_link(${name} game_headers ${ARGN})
  else()
    wuffet_link(${name} common_headers ${ARGN})
  endif()
  if(name MATCHES "^engine_")
    target_link_libraries(engine INTERFACE ${name})
  endif()
endfunction()

# Stops the configuration where a floor links one that does not stand below it, the whole game or what stands above
# every floor: such a link would let its calls through even where the includes keep to the order.
function(wuffet_check_floor_links)
  foreach(floor IN LISTS WUFFET_GAME_FLOORS)
    list(FIND WUFFET_GAME_FLOORS ${floor} rank)
    get_target_property(direct ${floor} LINK_LIBRARIES)
    get_target_property(used ${floor} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS direct used)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      list(FIND WUFFET_GAME_FLOORS "${link}" linked)
      if(linked GREATER_EQUAL rank OR link MATCHES "^(game|platform|app)$")
        message(FATAL_ERROR "src/${floor} links ${link}, which does not stand below it (WUFFET_GAME_FLOORS in "
                            "cmake/targets.cmake)")
      endif()
    endforeach()
  endforeach()
endfunction()

# wuffet_game_library(name): a floor of the game, which uses the engine and the floors below it.
function(wuffet_game_library name)
  list(FIND WUFFET_GAME_FLOORS ${name} floor)
  if(floor EQUAL -1)
    message(FATAL_ERROR "src/${name} stands on no floor: give it its place in WUFFET_GAME_FLOORS (cmake/targets.cmake)")
  endif()
  list(SUBLIST WUFFET_GAME_FLOORS 0 ${floor} below)
  wuffet_library(${name} USES engine ${below})
  target_link_libraries(game INTERFACE ${name})
endfunction()

# Linked into every program: the sanitizers' defaults, empty in a build without them.
add_library(sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_options.cpp)

# wuffet_program(name USES ... PACKAGES ...): main.cpp alone.
function(wuffet_program name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE sanitizer_options)
  wuffet_link(${name} common_headers ${ARGN})
endfunction()

add_custom_target(thread_tests)

# wuffet_tests(name USES ... PACKAGES ...): *_test.cpp and the fixtures beside them become <name>_tests, and each
# *_benchmark.cpp and *_fuzz.cpp a program of its own. LABELS are CTest's: "threads" also runs under the thread
# sanitizer, "long" only in the release build. TIMEOUT is the seconds that each test may take (600).
function(wuffet_tests name)
  cmake_parse_arguments(arg "" "TIMEOUT" "USES;PACKAGES;LABELS" ${ARGN})
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 600)
  endif()
  set(links USES test_support ${arg_USES} PACKAGES ${arg_PACKAGES})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  set(programs ${sources})
  list(FILTER programs INCLUDE REGEX "_(benchmark|fuzz)\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "_(benchmark|fuzz)\\.cpp$")

  add_executable(${name}_tests ${sources})
  wuffet_link(${name}_tests test_headers ${links})
  target_link_libraries(${name}_tests PRIVATE test_main sanitizer_options)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       TEST_PREFIX ${name}. PROPERTIES TIMEOUT ${arg_TIMEOUT} LABELS "${name} ${arg_LABELS}")
  if(threads IN_LIST arg_LABELS)
    add_dependencies(thread_tests ${name}_tests)
  endif()

  foreach(source ${programs})
    cmake_path(GET source STEM program)
    if(program MATCHES "_benchmark$")
      add_executable(${program} ${source})
      target_link_libraries(${program} PRIVATE benchmark::benchmark sanitizer_options)
    elseif(WUFFET_FUZZ)
      add_executable(${program} ${source})
      target_link_libraries(${program} PRIVATE sanitizer_options)
      target_link_options(${program} PRIVATE -fsanitize=fuzzer)
    else()
      # Still compiled, so that it cannot rot.
      add_library(${program} OBJECT ${source})
    endif()
    wuffet_link(${program} common_headers ${links})
  endforeach()
endfunction()

# wuffet_listed_files(variable folder): the files under a folder, and a list of them that changes whenever one is added
# or removed, so that a removed file's output is removed too.
function(wuffet_listed_files variable folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*)
  string(MAKE_C_IDENTIFIER ${folder} name)
  list(JOIN files "\n" lines)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/listed/${name}.txt CONTENT "${lines}\n")
  set(${variable} ${files} ${PROJECT_BINARY_DIR}/listed/${name}.txt PARENT_SCOPE)
endfunction()
