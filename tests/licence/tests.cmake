# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file names the game's licence in its first line.
add_test(NAME licence.spdx_identifiers
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/licence/check_spdx.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(licence.spdx_identifiers PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77)
