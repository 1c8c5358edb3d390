# The standard headers most files include, parsed once per target instead of
# once per file (most of a file's compile time here); a Qt target adds the
# Qt headers most of its files include. Only with clang: g++ 12 no longer
# counts headers from a precompiled header as system headers, and its
# optimiser's false alarms inside the string header (overflows of 2^63
# bytes) then come out as warnings.
set(TRN_PCH_STD <string> <string_view> <vector> <algorithm> <memory> <map> <functional> <filesystem>)
set(TRN_PCH_QT <QApplication> <QWidget> <QPainter> <QTextDocument> <QTextCursor> <QKeyEvent>)
function(trn_precompile_headers name)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_precompile_headers(${name} PRIVATE ${TRN_PCH_STD} ${ARGN})
  endif()
endfunction()

# trn_add_library(NAME): one static library from every .cpp below the calling
# folder. Each folder's CMakeLists.txt adds its own link dependencies. A
# folder that so far holds only headers gives an interface library.
function(trn_add_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC Threads::Threads)
    trn_precompile_headers(${name})
    if(TRN_FUZZ)
      # The fuzz targets link only these window-free libraries; their
      # coverage is what guides libFuzzer.
      target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
  endif()
  set_property(GLOBAL APPEND PROPERTY TRN_LIBRARIES ${name})
endfunction()

# trn_link(NAME deps...): link dependencies that work for both kinds above.
function(trn_link name)
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()
