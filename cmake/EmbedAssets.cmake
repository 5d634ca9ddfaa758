# SPDX-License-Identifier: GPL-3.0-or-later
# tolvane_embed(OUTPUT cpp FILES name=path...) generates a source holding the files' bytes.
function(tolvane_embed)
    cmake_parse_arguments(E "" "OUTPUT" "FILES" ${ARGN})
    set(deps)
    foreach(pair IN LISTS E_FILES)
        string(REGEX REPLACE "^[^=]*=" "" path "${pair}")
        list(APPEND deps "${path}")
    endforeach()
    add_custom_command(
        OUTPUT ${E_OUTPUT}
        COMMAND tolvane-embed ${E_OUTPUT} ${E_FILES}
        DEPENDS tolvane-embed ${deps}
        COMMENT "Embedding resources into ${E_OUTPUT}"
        VERBATIM)
endfunction()
