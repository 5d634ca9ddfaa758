// SPDX-License-Identifier: GPL-3.0-or-later
// What the player is told a save or a load of the map store came to.
#pragma once

#include <string_view>

namespace store {

inline constexpr std::string_view kMapMissingText =
    "Map database is missing. Please reinstall the game.";
inline constexpr std::string_view kMapSavedText = "The map has been successfully saved!";
// Lines are separated by a carriage return and a line feed, like every message the game shows.
inline constexpr std::string_view kMapSaveFailedText =
    "The map could not be saved.\r\nThe stored map is unchanged.";
inline constexpr std::string_view kMapDamagedText =
    "The stored map is damaged and\r\ncannot be loaded.";
inline constexpr std::string_view kMapTooNewText =
    "The stored map comes from a newer version\r\nof the game and cannot be loaded.";
inline constexpr std::string_view kMapSaveTooNewText =
    "The stored map comes from a newer version\r\nof the game and is left unchanged.";
inline constexpr std::string_view kMapSaveChangedText =
    "The stored map was changed by another program\r\nand is left unchanged.";
inline constexpr std::string_view kMapLoadFailedText =
    "The map could not be loaded.\r\nThe game goes on unchanged.";

}  // namespace store
