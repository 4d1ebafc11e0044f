# The program stays small: every function and datum in a section of its own, so the linker drops
# what nothing uses, and cold code built for size. Cold code is everything that runs once per key,
# command or window, where the time goes to Qt's painting: the user interface, the engine, the
# number texts (a key formats a few numbers; -Os costs them about 20 ns each), settings, help,
# conversion tables, loan, area and volume, the file writer, and the tape's printout. The tape's
# storage and its file reading and writing keep the build type's optimisation. Sanitizer and
# fuzz builds are left as they are.
option(QUORIX_SMALL "Build the program for size (unused code dropped, cold code with -Os)" ON)
set(QUORIX_COLD_LIBRARIES quorix_number quorix_engine quorix_settings quorix_help quorix_convert quorix_loan quorix_measure quorix_files
    quorix_ui_toolkit quorix_ui_key quorix_ui_windows quorix_ui quorix_app)

if(QUORIX_SMALL AND NOT QUORIX_SANITIZE AND NOT QUORIX_FUZZ)
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(LINKER:--gc-sections LINKER:-O1 LINKER:--as-needed)
  # Calls into the shared libraries through their entries in the global offset table instead of
  # through a 16-byte stub each (-fno-plt: about 4 KB less); the functions are then bound at
  # start, as a hardened build's -z now binds them anyway.
  add_compile_options(-fno-plt)
  # Relative relocations packed into a bitmap (DT_RELR, glibc 2.36 and later) instead of 24
  # bytes each: a position-independent program holds thousands of them.
  include(CheckLinkerFlag)
  check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" QUORIX_LINKER_PACKS_RELOCS)
  if(QUORIX_LINKER_PACKS_RELOCS)
    add_link_options(LINKER:-z,pack-relative-relocs)
  endif()
  # Link-time optimisation for the program (GCC's, through its linker plugin).
  if(QUORIX_BUILD_UI AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    include(CheckIPOSupported)
    check_ipo_supported(RESULT QUORIX_LTO OUTPUT quorix_lto_output LANGUAGES CXX)
  endif()
endif()

# What the test and benchmark programs add to their link: with the libraries' objects holding
# link-time code, GCC's linker plugin would otherwise run the whole-program step for every one
# of them (about 40 after a change in the core), where the objects' own code is all they need.
set(QUORIX_PLAIN_LINK "")
if(QUORIX_LTO)
  set(QUORIX_PLAIN_LINK $<$<NOT:$<CONFIG:Debug>>:-fno-lto>)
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
  # The program's own code is built without exceptions: no landing pads, no exception tables
  # and no unwinding tables (about 88 KB less). Nothing in it throws or catches. What can
  # throw is the C++ library (out of memory), and Qt's widgets, which every event passes
  # through, are built without exceptions themselves, so such an exception ends the program
  # either way (now at once, where Qt's event loop used to warn before it passed it on to
  # std::terminate). A debugger still unwinds the program from its debugging information
  # (.debug_frame), which the unstripped program and a package's debug symbols hold.
  get_property(floors GLOBAL PROPERTY QUORIX_FLOORS)
  foreach(library IN LISTS floors ITEMS quorix_app quorix)
    if(TARGET ${library})
      target_compile_options(${library} PRIVATE -fno-exceptions -fno-asynchronous-unwind-tables)
    endif()
  endforeach()
  # The program is linked with link-time optimisation: code that only one caller uses is folded
  # into it and copies of inline functions are merged (about 40 KB less). The objects stay fat,
  # so the tests and benchmarks link the same libraries the ordinary way and quickly
  # (QUORIX_PLAIN_LINK).
  if(QUORIX_LTO AND TARGET quorix)
    foreach(library IN LISTS floors ITEMS quorix_app quorix)
      if(TARGET ${library})
        target_compile_options(${library} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-flto=auto -ffat-lto-objects>)
      endif()
    endforeach()
    # One partition: the whole program is optimised as one unit (about 3 KB less than in
    # parallel partitions; the link takes a few seconds longer). The code is made at the link,
    # which is asked again for no unwinding tables.
    target_link_options(quorix PRIVATE $<$<NOT:$<CONFIG:Debug>>:-flto=auto -flto-partition=one -fno-asynchronous-unwind-tables>)
  endif()
  # The tape's printout, its CSV, its spoken lines and the keyboard's line picking run once per
  # command; the tape's storage, its file and Find keep their speed (a million lines).
  foreach(source tape_print tape_csv tape_speech line_picking)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/src/core/tape/${source}.cpp DIRECTORY ${PROJECT_SOURCE_DIR}/src/core
                                PROPERTIES COMPILE_OPTIONS $<$<NOT:$<CONFIG:Debug>>:-Os>)
  endforeach()
endfunction()
