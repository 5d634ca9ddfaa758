// SPDX-License-Identifier: GPL-3.0-or-later
// Sprite store: loading at start-up and case-insensitive lookup.
#include "render/Textures.h"

#include "data/GamePath.h"
#include "platform/Resources.h"
#include "platform/Strings.h"
#include "render/TextureScan.h"

namespace render {

// Holds the sprites and finds them by name without regard to case. LoadTextures fills the store
// through Add, which appends to items_ and indexes the name in first_, the map GetTexture
// searches. The shorter overload fetches the base list and passes it on with the resource loader.
MissingResourceError::MissingResourceError(std::string resource)
    : std::runtime_error("The resource \"" + resource + "\" is missing."),
      resource_(std::move(resource)) {}

std::size_t Textures::FoldedHash::operator()(std::string_view s) const {
    // The hash folds case just as FoldedEqual does; otherwise "GRASS" and "grass" could land in
    // different buckets and never be compared.
    std::size_t h = 14695981039346656037ull;  // FNV-1a
    for (char c : s) {
        h = (h ^ static_cast<unsigned char>(platform::AsciiLower(c))) * 1099511628211ull;
    }
    return h;
}

bool Textures::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
    return platform::EqualsIgnoreCase(a, b);
}

const Texture& Textures::Add(std::string tag, platform::Surface picture) {
    // Each sprite has its own allocation, so the pointers in first_ survive when items_ grows.
    items_.push_back(std::make_unique<Texture>(Texture{std::move(tag), std::move(picture)}));
    const Texture* t = items_.back().get();
    first_.try_emplace(t->Tag, t);  // an earlier sprite of the same name keeps the entry
    return *t;
}

const Texture* Textures::GetTexture(std::string_view name) const {
    auto it = first_.find(name);
    return it == first_.end() ? nullptr : it->second;
}

void LoadTextures(Textures& store, const std::filesystem::path& gameDir,
                  std::string_view baseSprites, const BitmapLoader& load) {
    auto loadOne = [&](const std::string& name) {
        std::optional<platform::Surface> picture = load(name);
        if (!picture || !picture->Valid()) {
            // Loading stops at the first missing name; sprites added before it stay in the store.
            throw MissingResourceError(name);
        }
        store.Add(name, std::move(*picture));
    };
    // Base sprites load first, so they win the lookup over catalogue sprites of the same name.
    for (const std::string& name : SplitBaseSprites(baseSprites)) {
        loadOne(name);
    }
    for (const char* file : {"\\data\\buildings.ini", "\\data\\objects.ini"}) {
        for (const std::string& name : ScanTextureFile(data::ResolveGamePath(gameDir, file))) {
            loadOne(name);
        }
    }
}

void LoadTextures(Textures& store, const std::filesystem::path& gameDir) {
    std::optional<std::string> base = platform::LoadTextResource("base_sprites");
    if (!base) {
        throw MissingResourceError("text base_sprites");
    }
    LoadTextures(store, gameDir, *base,
                 [](std::string_view name) { return platform::LoadBitmapResource(name); });
}

}  // namespace render
