# SPDX-License-Identifier: GPL-3.0-or-later
# Plays an installed game twice against one data folder: the first start makes the player's
# folders and SAVE writes the player's own store; the second start keeps that store and LOAD
# brings the town back; the game folder's store is never written.
#   cmake -DRUNNER=... -DGAME=build/game -DSCRIPTS=dir -DWORK=scratch -P RunInstalled.cmake
cmake_minimum_required(VERSION 3.25)

# check("CONDITION" "what went wrong"): CONDITION as if() takes it.
function(check condition message)
    cmake_language(EVAL CODE "
        if(NOT (${condition}))
            message(FATAL_ERROR [==[${message}]==])
        endif()")
endfunction()

function(play script)
    execute_process(
        COMMAND ${RUNNER} ${SCRIPTS}/${script} --installed --game-dir ${WORK}/game
                --data-dir ${WORK}/data
        WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status)
    check("status EQUAL 0" "${script}: the runner ended with ${status}")
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${GAME}/ DESTINATION ${WORK}/game)
# The game opens the store's town at the start: a town saved while playing build/game/ must not
# take part, so the build's own empty store (kept beside build/game/) goes in its place.
if(EXISTS ${GAME}/../map-store/map.mdb)
    file(COPY_FILE ${GAME}/../map-store/map.mdb ${WORK}/game/map.mdb)
endif()
file(REMOVE ${WORK}/game/.tolvane.lock)
set(own "${WORK}/data/Quenmar Tolvane")
file(SHA256 ${WORK}/game/map.mdb game_store_before)

play(save.scn)
check("IS_DIRECTORY \"${own}/music\"" "the first start did not make ${own}/music")
check("EXISTS \"${own}/map.mdb\"" "SAVE did not write ${own}/map.mdb")
file(SHA256 ${WORK}/game/map.mdb game_store)
check("game_store STREQUAL game_store_before" "the game folder's store was written")
file(READ ${WORK}/installed_save.json state)
string(JSON store GET "${state}" map_store)
string(JSON folders GET "${state}" music_folders)
string(JSON first GET "${state}" music_folders 0)
string(JSON second GET "${state}" music_folders 1)
check("store STREQUAL \"${own}/map.mdb\"" "map_store is ${store}")
check("first STREQUAL \"${own}/music\" AND second STREQUAL \"${WORK}/game/music\""
      "music_folders are ${folders}")
file(SHA256 "${own}/map.mdb" saved)

play(load.scn)
file(SHA256 "${own}/map.mdb" after_second_start)
check("after_second_start STREQUAL saved" "the second start changed the player's store")
file(SHA256 ${WORK}/game/map.mdb game_store)
check("game_store STREQUAL game_store_before" "the game folder's store was written")
file(REMOVE_RECURSE ${WORK})
