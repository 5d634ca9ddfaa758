# SPDX-License-Identifier: GPL-3.0-or-later
# The map store "map.mdb": created empty (both tables, no records) by the build, never by the
# game. The copy in build/game/ keeps a map saved into it across rebuilds; the installed copy is
# always a fresh, empty one (cmake/Install.cmake).
set(TOLVANE_MAP_STORE ${TOLVANE_GAME_DIR}/map.mdb)
set(TOLVANE_EMPTY_MAP_STORE ${CMAKE_BINARY_DIR}/map-store/map.mdb)

add_custom_command(OUTPUT ${TOLVANE_MAP_STORE}
    COMMAND tolvane-make-map-store ${TOLVANE_MAP_STORE}
    DEPENDS tolvane-make-map-store
    COMMENT "Creating the map store ${TOLVANE_MAP_STORE}"
    VERBATIM)
add_custom_command(OUTPUT ${TOLVANE_EMPTY_MAP_STORE}
    COMMAND tolvane-make-map-store --force ${TOLVANE_EMPTY_MAP_STORE}
    DEPENDS tolvane-make-map-store
    COMMENT "Creating the empty map store for installation"
    VERBATIM)
add_custom_target(tolvane_map_store ALL
    DEPENDS ${TOLVANE_MAP_STORE} ${TOLVANE_EMPTY_MAP_STORE})
add_dependencies(tolvane_game_folder tolvane_map_store)
