# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game (cmake --install, and the Debian package): the executable, the game's
# read-only files, the desktop entry, icons, AppStream metadata, the manual page and the
# licence documents. An installed game keeps the player's map and music in their own folders.
#
# Two layouts, as install components:
#   tolvane_bin    bin/tolvane and share/tolvane/ (what cmake --install installs)
#   tolvane_games  games/tolvane and share/games/tolvane/, Debian's layout for games (only
#                  when asked for: cmake --install build --component tolvane_games)
#   tolvane_common everything else (both)
# The Debian package takes tolvane_common with the layout TOLVANE_PACKAGE_GAMES_LAYOUT names.
include(GNUInstallDirs)

option(TOLVANE_PACKAGE_GAMES_LAYOUT
    "The Debian package installs /usr/games/tolvane and /usr/share/games/tolvane/ (else bin/ and share/tolvane/, as cmake --install)"
    ON)

set(TOLVANE_APP_ID net.quenmar.tolvane)
set(TOLVANE_RELEASE_DATE 2026-12-15)
set(TOLVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tolvane)

# Where each layout puts the executable and the game's files, below the prefix.
set(tolvane_bin_exe_dir ${CMAKE_INSTALL_BINDIR})
set(tolvane_bin_game_dir ${CMAKE_INSTALL_DATADIR}/tolvane)
set(tolvane_games_exe_dir games)
set(tolvane_games_game_dir ${CMAKE_INSTALL_DATADIR}/games/tolvane)

# The executable finds its shipped files through a path relative to its own folder, so an
# installed tree still works when it is moved or unpacked elsewhere (dpkg-deb -x). It knows
# both layouts, so one build serves cmake --install and the package.
foreach(layout bin games)
    set(prefix ${CMAKE_INSTALL_PREFIX})
    file(RELATIVE_PATH tolvane_${layout}_to_game
        ${prefix}/${tolvane_${layout}_exe_dir} ${prefix}/${tolvane_${layout}_game_dir})
    cmake_path(GET tolvane_${layout}_exe_dir FILENAME tolvane_${layout}_exe_folder)
endforeach()
target_compile_definitions(tolvane PRIVATE
    TOLVANE_BIN_LAYOUT_FOLDER="${tolvane_bin_exe_folder}"
    TOLVANE_BIN_LAYOUT_GAME_DIR="${tolvane_bin_to_game}"
    TOLVANE_GAMES_LAYOUT_FOLDER="${tolvane_games_exe_folder}"
    TOLVANE_GAMES_LAYOUT_GAME_DIR="${tolvane_games_to_game}")

foreach(layout bin games)
    set(component tolvane_${layout})
    set(only_when_asked)
    if(layout STREQUAL games)
        set(only_when_asked EXCLUDE_FROM_ALL)
    endif()
    set(game_dir ${tolvane_${layout}_game_dir})
    install(TARGETS tolvane RUNTIME DESTINATION ${tolvane_${layout}_exe_dir}
        COMPONENT ${component} ${only_when_asked})
    foreach(f IN LISTS TOLVANE_SHIPPED_FILES)
        cmake_path(GET f PARENT_PATH dir)
        install(FILES ${PROJECT_SOURCE_DIR}/game/${f} DESTINATION ${game_dir}/${dir}
            COMPONENT ${component} ${only_when_asked})
    endforeach()
    # The empty store every player's own store is copied from, and the game's own music folder.
    install(FILES ${TOLVANE_EMPTY_MAP_STORE} DESTINATION ${game_dir}
        COMPONENT ${component} ${only_when_asked})
    install(DIRECTORY DESTINATION ${game_dir}/music COMPONENT ${component} ${only_when_asked})
endforeach()

set(common COMPONENT tolvane_common)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TOLVANE_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications ${common})
foreach(size 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/tolvane-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME tolvane.png ${common})
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/${TOLVANE_APP_ID}.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/packaging/${TOLVANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TOLVANE_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo ${common})

# The manual page and the changelog are installed compressed, as man-db and Debian expect
# (-n: no time stamp inside, so the package is the same from build to build).
function(tolvane_gzip source output)
    add_custom_command(OUTPUT ${output}
        COMMAND gzip -9nc ${source} > ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${source}")
endfunction()
set(tolvane_manual ${CMAKE_BINARY_DIR}/packaging/tolvane.6.gz)
set(tolvane_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
tolvane_gzip(${PROJECT_SOURCE_DIR}/packaging/tolvane.6 ${tolvane_manual})
tolvane_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${tolvane_changelog})
add_custom_target(tolvane_compressed_docs ALL DEPENDS ${tolvane_manual} ${tolvane_changelog})
install(FILES ${tolvane_manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 ${common})

# The licences: the machine-readable copyright file names the game's (GPL-3.0-or-later, whose
# text every Debian system has in /usr/share/common-licenses) and the embedded fonts'; the
# fonts' notice also travels as its own file, as their licence asks.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${tolvane_changelog}
    ${PROJECT_SOURCE_DIR}/assets/fonts/DejaVu-fonts-licence.txt
    DESTINATION ${TOLVANE_DOC_DIR} ${common})
