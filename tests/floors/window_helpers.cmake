# The main window's helpers stand on their own: no file of src/ui/main_window but the window's
# own includes main_window.h (each helper is handed the session, the controls or the callbacks
# it works on). Run with -DFOLDER=<src/ui/main_window>.
file(GLOB files ${FOLDER}/*.h ${FOLDER}/*.cpp)
set(found "")
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME)
  if(name STREQUAL "main_window.h" OR name STREQUAL "main_window.cpp")
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]+[\"<]ui/main_window/main_window\\.h[\">]")
  if(lines)
    list(APPEND found ${name})
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "These helpers of the main window include main_window.h: ${found}")
endif()
