// Reads arbitrary bytes as a BMP picture, as a library file may hold one. A picture is either
// refused with BitmapError or decoded; a decoded picture written back decodes to the same pixels,
// and its headers alone give the size the decoding gave.

#include "model/Bitmap.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void Require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "bitmap_fuzz: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvex;
    const std::vector<std::uint8_t> bytes(data, data + size);
    RgbImage image;
    try {
        image = ReadBitmap(bytes);
    } catch (const BitmapError&) {
        return 0;
    }
    Require(image.Pixels.size() ==
                static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height) * 3,
            "the pixels do not fill the picture");
    const BitmapSize headerSize = BitmapSizeOf(bytes);
    Require(headerSize.Width == image.Width && headerSize.Height == image.Height,
            "the headers give another size");

    const std::vector<std::uint8_t> written = EncodeBitmap(image);
    const RgbImage again = ReadBitmap(written);
    Require(again.Width == image.Width && again.Height == image.Height && again.Pixels == image.Pixels,
            "the written picture does not decode to the same pixels");
    return 0;
}
