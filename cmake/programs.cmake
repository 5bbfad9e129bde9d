# The family's programs, listed once. Each program's folder calls sarvo_add_program()
# for itself; the renderers, the packages, the installer and the tests read the list.
#
# sarvo_add_program(COMMAND sarvo-pilar TITLE "Sarvo Pilar" LIBRARY pilar_program
#                   HEADER pilar/pilar_window.h WINDOW sarvo::pilar::PilarWindow
#                   WINDOW_CLASS SarvoPilarWindow APP_ID org.sarvo.SarvoPilar
#                   WINDOWS_DESCRIPTION "Sarvo Pilar - ..." PACKAGE_TEXT "O Sarvo Pilar ...")
#
# The program's folder holds what goes with it: images/COMMAND.svg, COMMAND-32.png and
# COMMAND.ico; package/APP_ID.desktop, package/APP_ID.metainfo.xml.in and the manual
# page package/COMMAND.1. WINDOW names the function that returns its window's
# description; WINDOW_CLASS must be the class that description registers.
set_property(GLOBAL PROPERTY SARVO_PROGRAMS "")

function(sarvo_add_program)
  set(keys COMMAND TITLE LIBRARY HEADER WINDOW WINDOW_CLASS APP_ID WINDOWS_DESCRIPTION PACKAGE_TEXT)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "${keys}" "")
  foreach(key ${keys})
    if(NOT DEFINED arg_${key})
      message(FATAL_ERROR "sarvo_add_program: ${key} missing")
    endif()
    set_property(GLOBAL PROPERTY SARVO_PROGRAM_${arg_COMMAND}_${key} "${arg_${key}}")
  endforeach()
  set_property(GLOBAL PROPERTY SARVO_PROGRAM_${arg_COMMAND}_FOLDER ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY SARVO_PROGRAMS ${arg_COMMAND})
endfunction()

# sarvo_program(COMMAND KEY VARIABLE): one entry of a program, KEY among those above or FOLDER.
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
