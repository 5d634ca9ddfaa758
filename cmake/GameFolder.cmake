# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out build/game/: the executable with its data, sounds, music folder and map store.
set(TOLVANE_SHIPPED_FILES
    data/buildings.ini
    data/objects.ini
    Sounds/Beep.wav
    Sounds/Blast.wav
    Sounds/Construct.wav
    Sounds/Destroy.wav
    Sounds/Error.wav
    Sounds/Foot1.wav
    Sounds/Foot2.wav
    Sounds/Income.wav
    Sounds/Siren.wav
)
set(TOLVANE_GAME_FILES)
foreach(f IN LISTS TOLVANE_SHIPPED_FILES)
    add_custom_command(OUTPUT ${TOLVANE_GAME_DIR}/${f}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/game/${f}
                ${TOLVANE_GAME_DIR}/${f}
        DEPENDS ${PROJECT_SOURCE_DIR}/game/${f})
    list(APPEND TOLVANE_GAME_FILES ${TOLVANE_GAME_DIR}/${f})
endforeach()
add_custom_target(tolvane_game_folder ALL
    DEPENDS ${TOLVANE_GAME_FILES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TOLVANE_GAME_DIR}/music)
add_dependencies(tolvane tolvane_game_folder)
