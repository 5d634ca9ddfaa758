# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real executable with each command line and checks its exit status and what it
# prints where: no window opens for any of these.
#   cmake -DGAME=path/to/tolvane -DVERSION=1.0.0 -P RunCommandLine.cmake
cmake_minimum_required(VERSION 3.25)

set(failures 0)
# expect(ARGUMENTS STATUS STDOUT_REGEX STDERR_REGEX); an empty regex asks for no output.
function(expect arguments status out_regex err_regex)
    separate_arguments(argv UNIX_COMMAND "${arguments}")
    execute_process(COMMAND ${GAME} ${argv} RESULT_VARIABLE got OUTPUT_VARIABLE out
        ERROR_VARIABLE err TIMEOUT 20)
    set(problems "")
    if(NOT got STREQUAL status)
        string(APPEND problems " status ${got} (expected ${status});")
    endif()
    foreach(stream out err)
        if("${${stream}_regex}" STREQUAL "")
            if(NOT "${${stream}}" STREQUAL "")
                string(APPEND problems " unexpected std${stream}: ${${stream}};")
            endif()
        elseif(NOT "${${stream}}" MATCHES "${${stream}_regex}")
            string(APPEND problems " std${stream} does not match ${${stream}_regex}: ${${stream}};")
        endif()
    endforeach()
    if(problems)
        message(SEND_ERROR "tolvane ${arguments}:${problems}")
    else()
        message(STATUS "tolvane ${arguments}: ok")
    endif()
endfunction()

string(REPLACE "." "\\." version_regex "${VERSION}")
expect("--help" 0 "^Usage: tolvane \\[OPTION\\]\n.*--fullscreen" "")
expect("-h" 0 "^Usage: tolvane \\[OPTION\\]\n" "")
expect("--version" 0 "^Quenmar Tolvane ${version_regex}\n.*Licence: GNU GPL, version 3 or later" "")
expect("--bogus" 2 "" "^tolvane: unknown option '--bogus'\nUsage: tolvane \\[OPTION\\]\n")
expect("--window --fullscreen" 2 "" "^tolvane: --window and --fullscreen exclude each other\n")
expect("map.mdb" 2 "" "^tolvane: unexpected argument 'map.mdb'\nUsage:")
