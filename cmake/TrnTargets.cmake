# trn_add_library(NAME): one static library from every .cpp below the calling
# folder. Each folder's CMakeLists.txt adds its own link dependencies.
function(trn_add_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Threads::Threads)
  set_property(GLOBAL APPEND PROPERTY TRN_LIBRARIES ${name})
endfunction()
