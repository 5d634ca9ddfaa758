// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding a picture as a PNG in memory and writing it to a file made with O_EXCL.
#include "platform/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/FileDescriptor.h"
#include "platform/SdlInternal.h"

namespace platform {

namespace {

std::vector<char>& Bytes(SDL_RWops* self) {
    return *static_cast<std::vector<char>*>(self->hidden.unknown.data1);
}

// An SDL stream that appends whatever is written to a byte vector.
SDL_RWops* VectorWriter(std::vector<char>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) {
        return nullptr;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) -> Sint64 { return Sint64(Bytes(self).size()); };
    rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 { return Sint64(Bytes(self).size()); };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        const char* p = static_cast<const char*>(data);
        Bytes(self).insert(Bytes(self).end(), p, p + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

// The picture's pixels as a PNG of 24-bit RGB (no alpha channel).
bool EncodePng(const Surface& picture, std::vector<char>& bytes, std::string& error) {
    SDL_Surface* s = picture.GetImpl() ? picture.GetImpl()->surface : nullptr;
    if (s == nullptr) {
        error = "there is no picture";
        return false;
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_RWops* out = rgb ? VectorWriter(bytes) : nullptr;
    const bool ok = out != nullptr && IMG_SavePNG_RW(rgb, out, 1) == 0;
    if (!ok) {
        error = SDL_GetError();
    }
    SDL_FreeSurface(rgb);
    return ok;
}

}  // namespace

NewFileResult SavePngAsNewFile(const Surface& picture, const std::filesystem::path& path,
                               std::string& error) {
    std::vector<char> bytes;
    if (!EncodePng(picture, bytes, error)) {
        return NewFileResult::Failed;
    }
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.Get() < 0) {
        if (errno == EEXIST) {
            return NewFileResult::Exists;
        }
        error = std::strerror(errno);
        return NewFileResult::Failed;
    }
    // A full disk may only show at the sync or the close.
    if (!WriteAll(fd.Get(), bytes.data(), bytes.size()) || ::fsync(fd.Get()) != 0 ||
        ::close(fd.Release()) != 0) {
        error = std::strerror(errno);
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return NewFileResult::Failed;
    }
    return NewFileResult::Written;
}

}  // namespace platform
