// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures for the player to keep: the window as it shows, or the whole map as the frame
// composition draws it, as PNG files in the player's pictures folder.
#include <ctime>

#include "data/PicturesFolder.h"
#include "platform/PngFile.h"
#include "shell/MainWindow.h"
#include "shell/Program.h"

namespace shell {

namespace {

// Names tried within one second before giving up.
constexpr int kNamesPerSecond = 1000;

}  // namespace

platform::Surface MainWindow::ComposeWholeMap() {
    if (!composer_) {
        return {};
    }
    render::GrowingSurface buffer;
    buffer.SetWidth(world::kMapWidth);
    buffer.SetHeight(world::kMapHeight);
    render::FrameComposer composer(
        textures_, terrain_, buffer, labelFont_, measureFont_, [this] { return ClockSeconds(); },
        false);
    // The whole map from its corner, without the tile highlight that follows the pointer.
    world::ViewStateRecord& view = state_.ViewState;
    const world::ViewStateRecord kept = view;
    view.OriginX = 0;
    view.OriginY = 0;
    view.ToolActive = false;
    composer.Render(state_, world::kMapWidth, world::kMapHeight);
    view = kept;
    return buffer.Surface().Clone();
}

void MainWindow::SavePicture(PictureKind kind) {
    platform::Surface picture;
    if (kind == PictureKind::WholeMap) {
        picture = ComposeWholeMap();
    } else {
        window_.Present();  // the window as it shows now
        picture = window_.Frame().Clone();
    }
    std::filesystem::path folder = program_.Options().picturesDir;
    if (folder.empty()) {
        folder = data::UserPicturesFolder();
    }
    if (folder.empty()) {
        Tell("No picture saved: there is no pictures folder");
        return;
    }
    folder /= data::kPicturesSubfolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Tell("No picture saved: " + folder.string() + ": " + ec.message());
        return;
    }
    const std::time_t now = pictureClock_ ? pictureClock_() : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    for (int attempt = 1; attempt <= kNamesPerSecond; ++attempt) {
        const std::filesystem::path file = folder / data::PictureFileName(local, attempt);
        std::string error;
        switch (platform::SavePngAsNewFile(picture, file, error)) {
            case platform::NewFileResult::Written:
                pictures_.push_back(file);
                Tell("Picture saved: " + file.string());
                return;
            case platform::NewFileResult::Exists:
                continue;
            case platform::NewFileResult::Failed:
                Tell("No picture saved: " + file.string() + ": " + error);
                return;
        }
    }
    Tell("No picture saved: too many pictures in " + folder.string() + " this second");
}

}  // namespace shell
