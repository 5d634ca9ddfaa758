// PNG decoding: chunk walk, zlib inflate of the IDAT data and the five row filters.
#include "PngFile.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace assets_test {

namespace {

// Joins four bytes, most significant first, as PNG stores its integers: 0, 0, 1, 0 gives 256. The
// caller must make sure that four bytes can be read.
std::uint32_t Be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// Picks whichever of left (a), up (b) and up-left (c) lies nearest to a + b - c. Ties go to a,
// then b, an order the format fixes. For 10, 20, 12 the estimate is 18, the distances are 8, 2 and
// 6, and b wins.
int Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

}  // namespace

std::optional<PngImage> ReadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
    static const std::uint8_t kSig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (file.size() < 8 || std::memcmp(file.data(), kSig, 8) != 0)
        return std::nullopt;

    PngImage img;
    std::vector<std::uint8_t> idat;
    // Twelve bytes are the least a chunk takes: length, type and checksum, four each. The checksum
    // is stepped over, not compared.
    for (size_t pos = 8; pos + 12 <= file.size();) {
        std::uint32_t len = Be32(&file[pos]);
        if (pos + 12 + len > file.size())
            return std::nullopt;
        std::string type(reinterpret_cast<const char*>(&file[pos + 4]), 4);
        const std::uint8_t* data = &file[pos + 8];
        if (type == "IHDR") {
            if (len < 13)
                return std::nullopt;
            img.w = static_cast<int>(Be32(data));
            img.h = static_cast<int>(Be32(data + 4));
            int depth = data[8], colour = data[9], interlace = data[12];
            if (depth != 8 || interlace != 0)
                return std::nullopt;
            if (colour == 2)
                img.channels = 3;
            else if (colour == 6)
                img.channels = 4;
            else
                return std::nullopt;
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so the parts are joined
            // before inflating.
            idat.insert(idat.end(), data, data + len);
        } else if (type == "IEND") {
            break;
        }
        pos += 12 + len;
    }
    // Zero channels means that no IHDR was met.
    if (img.channels == 0 || img.w <= 0 || img.h <= 0)
        return std::nullopt;

    const size_t stride = static_cast<size_t>(img.w) * img.channels;
    // Each row has a filter byte in front: 2 x 2 RGB pixels have a stride of 6 and inflate to 14
    // bytes.
    std::vector<std::uint8_t> raw((stride + 1) * img.h);
    uLongf rawLen = raw.size();
    // A stream that ends early can still give Z_OK, so the length is compared too.
    if (uncompress(raw.data(), &rawLen, idat.data(), idat.size()) != Z_OK || rawLen != raw.size())
        return std::nullopt;

    img.px.resize(stride * img.h);
    const int bpp = img.channels;
    for (int y = 0; y < img.h; ++y) {
        const std::uint8_t filter = raw[y * (stride + 1)];
        const std::uint8_t* src = &raw[y * (stride + 1) + 1];
        std::uint8_t* dst = &img.px[y * stride];
        const std::uint8_t* up = y > 0 ? &img.px[(y - 1) * stride] : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            // Neighbours come from decoded output, so rows and bytes must be done in order. Going
            // back bpp bytes reaches the same channel one pixel to the left; outside the picture a
            // neighbour counts as 0.
            int a = i >= static_cast<size_t>(bpp) ? dst[i - bpp] : 0;
            int b = up ? up[i] : 0;
            int c = (up && i >= static_cast<size_t>(bpp)) ? up[i - bpp] : 0;
            int pred = 0;
            switch (filter) {
                case 0:
                    pred = 0;
                    break;
                case 1:
                    pred = a;
                    break;
                case 2:
                    pred = b;
                    break;
                case 3:
                    pred = (a + b) / 2;
                    break;
                case 4:
                    pred = Paeth(a, b, c);
                    break;
                default:
                    return std::nullopt;
            }
            // The sum wraps at 256, as the filters require: 250 + 10 gives 4.
            dst[i] = static_cast<std::uint8_t>(src[i] + pred);
        }
    }
    return img;
}

}  // namespace assets_test
