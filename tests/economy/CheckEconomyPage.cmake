# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when PAGE is not what TOOL writes from CATALOGUE (the page was not remade after a change).
execute_process(COMMAND ${TOOL} ${CATALOGUE} ${OUT} game/data/buildings.ini
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "tolvane-economy failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${PAGE} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${PAGE} is not what tolvane-economy makes of ${CATALOGUE} (see ${OUT}); "
                        "remake it: cmake --build build --target tolvane-economy-doc")
endif()
