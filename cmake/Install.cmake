# The installed game (cmake --install, and the Debian package): the executable in bin/, the
# game's read-only files in share/tolvane/, the desktop entry, icons, AppStream metadata and
# the manual page. An installed game keeps the player's map and music in their own folders.
include(GNUInstallDirs)

set(TOLVANE_INSTALL_GAME_DIR ${CMAKE_INSTALL_DATADIR}/tolvane)
set(TOLVANE_APP_ID net.quenmar.tolvane)
set(TOLVANE_RELEASE_DATE 2026-12-15)

# The executable finds its shipped files through this path relative to its own folder, so an
# installed tree still works when it is moved or unpacked elsewhere (dpkg-deb -x).
file(RELATIVE_PATH tolvane_bin_to_game
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/tolvane)
target_compile_definitions(tolvane PRIVATE TOLVANE_INSTALLED_GAME_DIR="${tolvane_bin_to_game}")

install(TARGETS tolvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

foreach(f IN LISTS TOLVANE_SHIPPED_FILES)
    cmake_path(GET f PARENT_PATH dir)
    install(FILES ${PROJECT_SOURCE_DIR}/game/${f} DESTINATION ${TOLVANE_INSTALL_GAME_DIR}/${dir})
endforeach()
# The empty store every player's own store is copied from, and the game's own music folder.
install(FILES ${TOLVANE_EMPTY_MAP_STORE} DESTINATION ${TOLVANE_INSTALL_GAME_DIR})
install(DIRECTORY DESTINATION ${TOLVANE_INSTALL_GAME_DIR}/music)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TOLVANE_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/tolvane-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME tolvane.png)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/${TOLVANE_APP_ID}.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/packaging/${TOLVANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TOLVANE_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Manual pages are installed compressed, as man-db and Debian expect (-n: no time stamp inside,
# so the package is the same from build to build).
set(tolvane_manual ${CMAKE_BINARY_DIR}/packaging/tolvane.6.gz)
add_custom_command(OUTPUT ${tolvane_manual}
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/tolvane.6 > ${tolvane_manual}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/tolvane.6
    COMMENT "Compressing the manual page")
add_custom_target(tolvane_manual ALL DEPENDS ${tolvane_manual})
install(FILES ${tolvane_manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
