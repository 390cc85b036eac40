# The libraries the core, quillmark-gen and the tests build on: nlohmann-json, CLI11, dtl and
# SimpleIni (header-only), pugixml, simdjson and, for the tests (QUILLMARK_TESTS), GoogleTest.
#
# Cross-building for Windows, the host's packages serve too: the header-only libraries are
# reached through a folder of links of their own (the host's /usr/include must stay out of the
# search path, or its C library headers would stand in for MinGW's), and GoogleTest is built
# from the source Debian ships. Debian has no pugixml or simdjson for MinGW and their -dev
# packages no source: make windows unpacks Debian's source packages, and the one source file of
# each is compiled here.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(nlohmann_json 3 REQUIRED)
  find_package(CLI11 REQUIRED)
  find_package(pugixml REQUIRED)
  find_package(simdjson REQUIRED)
  if(QUILLMARK_TESTS)
    find_package(GTest REQUIRED)
  endif()
  add_library(quillmark_header_libraries INTERFACE)
  return()
endif()

set(QUILLMARK_HOST_INCLUDE /usr/include)
set(QUILLMARK_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${QUILLMARK_HOST_HEADERS})
foreach(entry nlohmann CLI dtl SimpleIni.h)
  if(NOT EXISTS ${QUILLMARK_HOST_INCLUDE}/${entry})
    message(FATAL_ERROR "${QUILLMARK_HOST_INCLUDE}/${entry} is missing: run make windows")
  endif()
  file(CREATE_LINK ${QUILLMARK_HOST_INCLUDE}/${entry} ${QUILLMARK_HOST_HEADERS}/${entry} SYMBOLIC)
endforeach()

add_library(quillmark_header_libraries INTERFACE)
target_include_directories(quillmark_header_libraries SYSTEM INTERFACE ${QUILLMARK_HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json ALIAS quillmark_header_libraries)
add_library(CLI11::CLI11 ALIAS quillmark_header_libraries)

if(QUILLMARK_TESTS)
  set(QUILLMARK_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source, for cross-builds")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # Its own CMake files name the targets GTest::gtest, GTest::gtest_main and GTest::gmock.
  add_subdirectory(${QUILLMARK_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

set(QUILLMARK_PUGIXML_SOURCE "" CACHE PATH "pugixml's unpacked source, for cross-builds")
if(NOT EXISTS ${QUILLMARK_PUGIXML_SOURCE}/src/pugixml.cpp)
  message(FATAL_ERROR "QUILLMARK_PUGIXML_SOURCE has no src/pugixml.cpp: run make windows")
endif()
add_library(quillmark_pugixml STATIC ${QUILLMARK_PUGIXML_SOURCE}/src/pugixml.cpp)
target_compile_options(quillmark_pugixml PRIVATE -w)  # not our code to keep warning-free
target_include_directories(quillmark_pugixml SYSTEM PUBLIC ${QUILLMARK_PUGIXML_SOURCE}/src)
# The name the Linux build links, where it is Debian's shared library.
add_library(pugixml::pugixml ALIAS quillmark_pugixml)

set(QUILLMARK_SIMDJSON_SOURCE "" CACHE PATH "simdjson's unpacked source, for cross-builds")
if(NOT EXISTS ${QUILLMARK_SIMDJSON_SOURCE}/singleheader/simdjson.cpp)
  message(FATAL_ERROR "QUILLMARK_SIMDJSON_SOURCE has no singleheader/simdjson.cpp: run make windows")
endif()
add_library(quillmark_simdjson STATIC ${QUILLMARK_SIMDJSON_SOURCE}/singleheader/simdjson.cpp)
target_compile_options(quillmark_simdjson PRIVATE -w)
target_include_directories(quillmark_simdjson SYSTEM PUBLIC ${QUILLMARK_SIMDJSON_SOURCE}/singleheader)
add_library(simdjson::simdjson ALIAS quillmark_simdjson)
