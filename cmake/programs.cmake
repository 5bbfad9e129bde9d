# The family's programs, listed once. Each program's folder calls sarvo_add_program()
# for itself; the renderers, the packages, the installer, the tests, the benchmarks and
# the fuzzers read the list.
#
# sarvo_add_program(COMMAND sarvo-pilar TITLE "Sarvo Pilar" LIBRARY pilar_program
#                   HEADER programs/pilar/pilar_window.h WINDOW sarvo::pilar::PilarWindow
#                   WINDOW_CLASS SarvoPilarWindow APP_ID org.sarvo.SarvoPilar
#                   WINDOWS_DESCRIPTION "Sarvo Pilar - ..." PACKAGE_TEXT "O Sarvo Pilar ..."
#                   [TEST_LIBRARIES libraries...] [BENCH_CHECK arguments...])
#
# The program's folder holds what goes with it: images/COMMAND.svg, COMMAND-32.png and
# COMMAND.ico; package/APP_ID.desktop, package/APP_ID.metainfo.xml.in and the manual
# page package/COMMAND.1. WINDOW names the function that returns its window's
# description; WINDOW_CLASS must be the class that description registers.
#
# Its tests, benchmarks and fuzzers are found in its folder by their names:
#   tests/*_test.cpp               the core's tests (*_posix_test.cpp on Linux alone,
#                                  *_windows_test.cpp on Windows alone), with the golden
#                                  files in tests/golden/ (SARVO_TEST_DATA_DIR)
#   tests/unprivileged/*_test.cpp  run as an ordinary user (Linux)
#   tests/qt/*_test.cpp            the Qt window, offscreen, each with its own main
#   tests/win/*_test.cpp           the Windows window under Wine, in a point and in a
#                                  comma locale, with the program's icon and manifest
#   bench/*_bench.cpp              Google Benchmarks, run briefly by the test command
#                                  (with BENCH_CHECK's arguments)
#   fuzz/NAME_fuzzer.cpp           libFuzzer targets, seeded from fuzz/NAME_corpus/
# TEST_LIBRARIES are linked into its tests besides its own library: a platform library
# it does not use itself, where a test checks against it (never another program's).
set_property(GLOBAL PROPERTY SARVO_PROGRAMS "")

function(sarvo_add_program)
  set(keys COMMAND TITLE LIBRARY HEADER WINDOW WINDOW_CLASS APP_ID WINDOWS_DESCRIPTION PACKAGE_TEXT)
  set(lists TEST_LIBRARIES BENCH_CHECK)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "${keys}" "${lists}")
  foreach(key ${keys})
    if(NOT DEFINED arg_${key})
      message(FATAL_ERROR "sarvo_add_program: ${key} missing")
    endif()
    set_property(GLOBAL PROPERTY SARVO_PROGRAM_${arg_COMMAND}_${key} "${arg_${key}}")
  endforeach()
  foreach(key ${lists})
    set_property(GLOBAL PROPERTY SARVO_PROGRAM_${arg_COMMAND}_${key} "${arg_${key}}")
  endforeach()
  set_property(GLOBAL PROPERTY SARVO_PROGRAM_${arg_COMMAND}_FOLDER ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(name ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set_property(GLOBAL PROPERTY SARVO_PROGRAM_${arg_COMMAND}_NAME ${name})
  set_property(GLOBAL APPEND PROPERTY SARVO_PROGRAMS ${arg_COMMAND})
endfunction()

# sarvo_program(COMMAND KEY VARIABLE): one entry of a program, KEY among those above, or
# FOLDER (its folder's full path) or NAME (its folder's name, "pilar").
function(sarvo_program command key variable)
  get_property(value GLOBAL PROPERTY SARVO_PROGRAM_${command}_${key})
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# sarvo_programs(VARIABLE): the commands, in the order they were added.
function(sarvo_programs variable)
  get_property(value GLOBAL PROPERTY SARVO_PROGRAMS)
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# sarvo_program_main(COMMAND TEMPLATE VARIABLE): the program's entry point, from the
# renderer's template, which starts the window WINDOW declared in HEADER.
function(sarvo_program_main command template variable)
  sarvo_program(${command} HEADER SARVO_PROGRAM_HEADER)
  sarvo_program(${command} WINDOW SARVO_PROGRAM_WINDOW)
  set(main ${CMAKE_CURRENT_BINARY_DIR}/${command}_main.cpp)
  configure_file(${template} ${main} @ONLY)
  set(${variable} ${main} PARENT_SCOPE)
endfunction()

# Written once every program is added: the list for the scripts and tests, one line a
# program, "command app-id window-class title".
function(sarvo_write_program_list file)
  sarvo_programs(commands)
  set(lines "")
  foreach(command ${commands})
    sarvo_program(${command} APP_ID id)
    sarvo_program(${command} WINDOW_CLASS class)
    sarvo_program(${command} TITLE title)
    string(APPEND lines "${command} ${id} ${class} ${title}\n")
  endforeach()
  file(WRITE ${file} "${lines}")
endfunction()

# sarvo_program_files(COMMAND PATTERN VARIABLE): the program's files whose path from its
# folder matches PATTERN ("tests/*_test.cpp"), sorted; found again at every build.
function(sarvo_program_files command pattern variable)
  sarvo_program(${command} FOLDER folder)
  file(GLOB found CONFIGURE_DEPENDS ${folder}/${pattern})
  list(SORT found)
  set(${variable} "${found}" PARENT_SCOPE)
endfunction()

# sarvo_write_window_list(FILE): a C++ source with every program's window, in the list's
# order, for the tests that try them all (AllWindows, tests/support/all_windows.h).
function(sarvo_write_window_list file)
  sarvo_programs(commands)
  set(includes "")
  set(entries "")
  foreach(command ${commands})
    sarvo_program(${command} HEADER header)
    sarvo_program(${command} WINDOW window)
    string(APPEND includes "#include \"${header}\"\n")
    string(APPEND entries "        &${window}(),\n")
  endforeach()
  file(WRITE ${file}.new "// Made by CMake from the family's list of programs.\n${includes}#include \"tests/support/all_windows.h\"\n\n"
       "namespace sarvo::testing {\n\nstd::vector<const window::WindowDescription*> AllWindows() {\n    return {\n${entries}    };\n}\n\n"
       "}  // namespace sarvo::testing\n")
  configure_file(${file}.new ${file} COPYONLY)
endfunction()
