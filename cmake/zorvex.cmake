# Shared build rules: warnings, and one library per source folder.

# CI builds with ZX_WERROR=ON: a warning from either compiler fails the build there.
option(ZX_WERROR "Treat compiler warnings as errors" OFF)

# scripts/test --sanitize builds with ZX_SANITIZE=ON into build-sanitize/: every library, program
# and test with AddressSanitizer and UndefinedBehaviorSanitizer, and undefined behaviour ends the
# run instead of going on. The fuzz targets already carry both; the same flags again add nothing.
option(ZX_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ZX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The same warning set for GCC and clang.
function(zx_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Wunused -Woverloaded-virtual
                                           -Wnull-dereference -Wimplicit-fallthrough)
  if(ZX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# zx_library(NAME DEPS...): every .cpp directly in the calling folder, but main.cpp, becomes library
# NAME. Sources are globbed so that adding a file needs no CMake edit.
function(zx_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    # A folder that holds only headers so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  zx_warnings(${name})
endfunction()

# The tests' own settings folder: a Qt window whose program keeps settings (window places) would
# otherwise write into the user's ~/.config.
set(ZX_TEST_SETTINGS "XDG_CONFIG_HOME=${PROJECT_BINARY_DIR}/tests/settings")

# zx_test(NAME SOURCE_DIR DEPS...): one GoogleTest executable per test folder, each test known to ctest.
function(zx_test name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ZX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             ZX_BINARY_DIR="${PROJECT_BINARY_DIR}")
  zx_warnings(${name})
  # A parameter's name or index in the test's name, not its printed value: those can hold
  # addresses and would change from build to build.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_FILTER "-*DrawingEnds.*"
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;${ZX_TEST_SETTINGS}"
                       WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  # Suites named ...DrawingEnds draw what once never finished: a time limit makes a return of such
  # a walk a failure instead of a suite that hangs. The limit leaves room for a machine busy with
  # the rest of the suite; sanitized code runs several times slower.
  set(limit 20)
  if(ZX_SANITIZE)
    set(limit 60)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_FILTER "*DrawingEnds.*"
                       PROPERTIES TIMEOUT ${limit} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;${ZX_TEST_SETTINGS}"
                       WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# zx_program(NAME DEPS...): the folder's main.cpp becomes program NAME in the build tree's bin/.
function(zx_program name)
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  zx_warnings(${name})
endfunction()
