# The program stays small: every function and datum in a section of its own, so the linker drops
# what nothing uses, and cold code built for size. Cold code is the user interface (Qt does the
# work there) and the parts of the core that run once per command or window: settings, help,
# conversion tables, loan, area and volume, the file writer. The number texts, the engine and the
# tape keep the build type's optimisation. Sanitizer and fuzz builds are left as they are.
option(QUORIX_SMALL "Build the program for size (unused code dropped, cold code with -Os)" ON)
set(QUORIX_COLD_LIBRARIES quorix_engine quorix_settings quorix_help quorix_convert quorix_loan quorix_measure quorix_files
    quorix_ui_toolkit quorix_ui_key quorix_ui_windows quorix_ui quorix_app)

if(QUORIX_SMALL AND NOT QUORIX_SANITIZE AND NOT QUORIX_FUZZ)
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(LINKER:--gc-sections LINKER:-O1 LINKER:--as-needed)
endif()

# Called once every library exists.
function(quorix_cold_code_for_size)
  if(NOT QUORIX_SMALL OR QUORIX_SANITIZE OR QUORIX_FUZZ)
    return()
  endif()
  foreach(library IN LISTS QUORIX_COLD_LIBRARIES)
    if(TARGET ${library})
      target_compile_options(${library} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Os>)
    endif()
  endforeach()
endfunction()
