# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one scenario script and checks the runner's exit status.
#   cmake -DRUNNER=... -DSCRIPT=... -DSTATUS=0 [-DARGS=...] -P RunScenario.cmake
separate_arguments(extra UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${RUNNER} ${SCRIPT} ${extra} RESULT_VARIABLE status)
if(NOT "${status}" STREQUAL "${STATUS}")
    message(FATAL_ERROR "${SCRIPT}: the runner ended with ${status}, expected ${STATUS}")
endif()
