# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made from this build folder and checked unpacked. Not in a sanitizer
# build: the package is the normal build's executable.
if(NOT TOLVANE_SANITIZE)
    if(TOLVANE_PACKAGE_GAMES_LAYOUT)
        set(tolvane_package_exe usr/games/tolvane)
        set(tolvane_package_game usr/share/games/tolvane)
    else()
        set(tolvane_package_exe usr/bin/tolvane)
        set(tolvane_package_game usr/share/tolvane)
    endif()
    add_test(NAME package_deb
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/package/check_package.sh ${CMAKE_CPACK_COMMAND}
                ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR} $<TARGET_FILE:tolvane-scenario>
                ${PROJECT_VERSION} ${CMAKE_CURRENT_BINARY_DIR}/package
                ${tolvane_package_exe} ${tolvane_package_game})
    set_tests_properties(package_deb PROPERTIES
        LABELS package TIMEOUT 240 SKIP_RETURN_CODE 77 COST 35)
endif()
