// SPDX-License-Identifier: GPL-3.0-or-later
// The loaded sprites, tagged with their names, and the lookup by name.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Surface.h"

namespace render {

// One loaded sprite: the picture and the name it was asked for by, exactly as written.
struct Texture {
    std::string Tag;
    platform::Surface Picture;
};

// A sprite that start-up needs has no bitmap resource (or the base sprite list is missing).
class MissingResourceError : public std::runtime_error {
public:
    explicit MissingResourceError(std::string resource);
    const std::string& Resource() const { return resource_; }

private:
    std::string resource_;
};

// Loads a bitmap resource by name; nullopt when there is none.
using BitmapLoader = std::function<std::optional<platform::Surface>(std::string_view)>;

// pTextures: sprites in load order. A name loaded twice is held twice; lookups find the first.
class Textures {
public:
    // Appends a sprite; its address stays valid for the store's lifetime.
    const Texture& Add(std::string tag, platform::Surface picture);

    // The first sprite whose tag equals name without regard to letter case, or nullptr.
    const Texture* GetTexture(std::string_view name) const;

    std::size_t Count() const { return items_.size(); }
    // Sprites by load position, from 0.
    const Texture& At(std::size_t i) const { return *items_[i]; }

private:
    struct FoldedHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const;
    };
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::vector<std::unique_ptr<Texture>> items_;
    std::unordered_map<std::string, const Texture*, FoldedHash, FoldedEqual> first_;
};

// Loads the base sprites of the text resource base_sprites, then every texture line of
// data/buildings.ini and data/objects.ini below gameDir (file and folder names matched without
// regard to case; a missing file lists nothing). Throws MissingResourceError for a name without a
// bitmap.
void LoadTextures(Textures& store, const std::filesystem::path& gameDir);
// The same with a given base sprite list and bitmap loader.
void LoadTextures(Textures& store, const std::filesystem::path& gameDir,
                  std::string_view baseSprites, const BitmapLoader& load);

}  // namespace render
