# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a Release build folder makes tolvane_<version>_<arch>.deb
# of the installed game (cmake/Install.cmake) below /usr, in Debian's layout for games
# (/usr/games/tolvane, /usr/share/games/tolvane/) unless TOLVANE_PACKAGE_GAMES_LAYOUT is OFF.
# Its dependencies are computed from the libraries the executable links (dpkg-shlibdeps, from
# dpkg-dev); the fonts are inside the executable, so no font package is needed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvane)
set(CPACK_PACKAGE_VENDOR Quenmar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "isometric city-building game")
# The description's lines stay within 80 columns, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION [[
Quenmar Tolvane is a single-player city-building game: spend your bank
balance on houses, offices and parks, lay roads, blast what you no longer
want and watch the buildings rise day by day. Finished buildings pay tax
every month. A jukebox plays your own music; your town is saved in your own
folder.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
if(TOLVANE_PACKAGE_GAMES_LAYOUT)
    set(tolvane_package_layout tolvane_games)
else()
    set(tolvane_package_layout tolvane_bin)
endif()
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};Tolvane;tolvane_common;/"
    "${CMAKE_BINARY_DIR};Tolvane;${tolvane_package_layout};/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tolvane developers <tolvane@quenmar.net>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tolvane.quenmar.net/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
