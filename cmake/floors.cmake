# One library per floor of the source tree, each seeing only the floors below it.
#
# Sources include headers by their path below src/ ("core/tape/tape.h"). A floor's library does
# not get src/ as its include root: it gets a folder of its own in the build tree that holds
# links to its own source folders only (include_roots/<library>/core/tape -> src/core/tape).
# The floors it links bring their roots along, so a header of a floor that is not linked (one
# above, or one beside) is simply not found and the build stops.
#
# quorix_floor(<library> PREFIX <core|ui> FOLDERS <folder>... [USES <library>...]
#              [PRIVATE_USES <library>...] [EXTRA_SOURCES <file>...])
function(quorix_floor library)
  cmake_parse_arguments(FLOOR "" "PREFIX" "FOLDERS;USES;PRIVATE_USES;EXTRA_SOURCES" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/include_roots/${library})
  file(MAKE_DIRECTORY ${root}/${FLOOR_PREFIX})
  set(sources ${FLOOR_EXTRA_SOURCES})
  foreach(folder IN LISTS FLOOR_FOLDERS)
    set(source_folder ${PROJECT_SOURCE_DIR}/src/${FLOOR_PREFIX}/${folder})
    set(link ${root}/${FLOOR_PREFIX}/${folder})
    if(NOT IS_SYMLINK ${link})
      file(CREATE_LINK ${source_folder} ${link} SYMBOLIC)
    endif()
    file(GLOB folder_sources CONFIGURE_DEPENDS ${source_folder}/*.cpp ${source_folder}/*.h)
    list(APPEND sources ${folder_sources})
  endforeach()
  add_library(${library} STATIC ${sources})
  target_include_directories(${library} PUBLIC ${root})
  target_link_libraries(${library} PUBLIC ${FLOOR_USES} PRIVATE ${FLOOR_PRIVATE_USES})
  target_compile_options(${library} PRIVATE ${QUORIX_WARNINGS})
  set_property(GLOBAL APPEND PROPERTY QUORIX_FLOORS ${library})
endfunction()
