#include "model/Bitmap.h"

#include "model/ByteCursor.h"

#include <array>
#include <string>

namespace orvex {

namespace {

constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

enum Compression : std::uint32_t {
    biRgb = 0,
    biRle8 = 1,
    biRle4 = 2,
    biBitFields = 3,
};

[[noreturn]] void Fail(const std::string& what) {
    throw BitmapError("not a usable BMP file: " + what);
}

// Every read of the picture goes through this cursor; a read that would pass the end refuses the
// picture, naming what was being read.
class BitmapCursor {
  public:
    explicit BitmapCursor(const std::vector<std::uint8_t>& bytes) : in_(bytes) {}
    explicit BitmapCursor(std::string_view bytes) : in_(bytes) {}

    std::size_t Size() const { return in_.Size(); }

    void Seek(std::uint64_t offset, const char* what) {
        if (!in_.Seek(offset))
            Fail(std::string(what) + " lies at byte " + std::to_string(offset) + ", beyond the end of the " +
                 std::to_string(in_.Size()) + "-byte file");
    }
    std::uint8_t U8(const char* what) {
        std::uint8_t value = 0;
        if (!in_.ReadU8(value))
            Ended(what);
        return value;
    }
    std::uint16_t U16(const char* what) {
        std::uint16_t value = 0;
        if (!in_.ReadU16(value))
            Ended(what);
        return value;
    }
    std::uint32_t U32(const char* what) {
        std::uint32_t value = 0;
        if (!in_.ReadU32(value))
            Ended(what);
        return value;
    }
    std::string_view Bytes(std::uint64_t count, const char* what) {
        std::string_view bytes;
        if (count > in_.Remaining() || !in_.ReadBytes(static_cast<std::size_t>(count), bytes))
            Ended(what);
        return bytes;
    }

  private:
    [[noreturn]] static void Ended(const char* what) {
        Fail(std::string("the file ends inside its ") + what);
    }

    ByteCursor in_;
};

struct BitmapHeader {
    int Width = 0;
    int Height = 0;
    bool TopDown = false;
    std::uint16_t BitCount = 0;
    std::uint32_t Compression = biRgb;
    std::uint32_t PixelOffset = 0;
    std::uint32_t HeaderSize = 0;
    std::uint32_t ColoursUsed = 0;
    std::array<std::uint32_t, 3> Masks{}; // red, green, blue
};

BitmapHeader ReadHeader(BitmapCursor& in) {
    in.Seek(0, "the file header");
    const std::uint8_t b = in.U8("file header");
    const std::uint8_t m = in.U8("file header");
    if (b != 'B' || m != 'M')
        Fail("it does not start with \"BM\"");
    BitmapHeader h;
    in.U32("file header"); // file size, which writers often get wrong
    in.U32("file header"); // reserved
    h.PixelOffset = in.U32("file header");
    h.HeaderSize = in.U32("bitmap header");
    if (h.HeaderSize != kCoreHeaderSize && h.HeaderSize < kInfoHeaderSize)
        Fail("its bitmap header size " + std::to_string(h.HeaderSize) + " is not one of a BMP file");
    if (h.HeaderSize > in.Size() - kFileHeaderSize)
        Fail("the file ends inside its bitmap header");
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (h.HeaderSize == kCoreHeaderSize) {
        width = in.U16("bitmap header");
        height = in.U16("bitmap header");
        in.U16("bitmap header"); // planes
        h.BitCount = in.U16("bitmap header");
    } else {
        width = static_cast<std::int32_t>(in.U32("bitmap header"));
        height = static_cast<std::int32_t>(in.U32("bitmap header"));
        in.U16("bitmap header"); // planes
        h.BitCount = in.U16("bitmap header");
        h.Compression = in.U32("bitmap header");
        in.U32("bitmap header"); // image size
        in.U32("bitmap header"); // horizontal resolution
        in.U32("bitmap header"); // vertical resolution
        h.ColoursUsed = in.U32("bitmap header");
        in.U32("bitmap header"); // important colours
        if (h.Compression == biBitFields) {
            // The masks follow a 40-byte header and are part of any longer one.
            h.Masks[0] = in.U32("colour masks");
            h.Masks[1] = in.U32("colour masks");
            h.Masks[2] = in.U32("colour masks");
        }
    }
    if (height < 0) {
        h.TopDown = true;
        height = -height;
    }
    if (width <= 0 || height <= 0)
        Fail("its size " + std::to_string(width) + " x " + std::to_string(height) + " is not positive");
    if (width > kMaxBitmapSide || height > kMaxBitmapSide ||
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kMaxBitmapPixels)
        Fail("its size " + std::to_string(width) + " x " + std::to_string(height) + " is beyond " +
             std::to_string(kMaxBitmapSide) + " pixels a side or " + std::to_string(kMaxBitmapPixels) +
             " pixels in all");
    h.Width = static_cast<int>(width);
    h.Height = static_cast<int>(height);
    return h;
}

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

std::vector<Rgb> ReadPalette(BitmapCursor& in, const BitmapHeader& h) {
    const bool core = h.HeaderSize == kCoreHeaderSize;
    std::size_t count = std::size_t{1} << h.BitCount;
    if (!core && h.ColoursUsed != 0 && h.ColoursUsed < count)
        count = h.ColoursUsed;
    std::uint64_t at = kFileHeaderSize + h.HeaderSize;
    if (h.HeaderSize == kInfoHeaderSize && h.Compression == biBitFields)
        at += 12;
    in.Seek(at, "the palette");
    std::vector<Rgb> palette(count);
    for (Rgb& entry : palette) {
        entry.b = in.U8("palette");
        entry.g = in.U8("palette");
        entry.r = in.U8("palette");
        if (!core)
            in.U8("palette");
    }
    // Indices beyond a short palette show black rather than reading past it.
    palette.resize(std::size_t{1} << h.BitCount);
    return palette;
}

// Scales the bits of `value` selected by `mask` to 0..255.
class MaskChannel {
  public:
    explicit MaskChannel(std::uint32_t mask) {
        if (mask == 0)
            return;
        while ((mask & 1u) == 0) {
            mask >>= 1;
            ++shift_;
        }
        max_ = mask;
        while (max_ & (max_ + 1))
            max_ |= max_ >> 1; // a mask with holes is read as its full span
    }
    std::uint8_t operator()(std::uint32_t value) const {
        if (max_ == 0)
            return 0;
        const std::uint64_t v = (value >> shift_) & max_;
        return static_cast<std::uint8_t>((v * 255 + max_ / 2) / max_);
    }

  private:
    int shift_ = 0;
    std::uint32_t max_ = 0;
};

void Put(RgbImage& image, int x, int row, Rgb c) {
    const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(image.Width) +
                            static_cast<std::size_t>(x)) *
                           3;
    image.Pixels[at] = c.r;
    image.Pixels[at + 1] = c.g;
    image.Pixels[at + 2] = c.b;
}

// The image row that file row `fileRow` fills.
int TargetRow(const BitmapHeader& h, int fileRow) {
    return h.TopDown ? fileRow : h.Height - 1 - fileRow;
}

void DecodeUncompressed(BitmapCursor& in, const BitmapHeader& h, RgbImage& image) {
    std::vector<Rgb> palette;
    if (h.BitCount <= 8)
        palette = ReadPalette(in, h);
    const std::uint64_t stride = (static_cast<std::uint64_t>(h.Width) * h.BitCount + 31) / 32 * 4;
    in.Seek(h.PixelOffset, "the pixel data");
    if (stride * static_cast<std::uint64_t>(h.Height) > in.Size() - h.PixelOffset)
        Fail("its " + std::to_string(h.Height) + " pixel rows need " +
             std::to_string(stride * static_cast<std::uint64_t>(h.Height)) + " bytes but only " +
             std::to_string(in.Size() - h.PixelOffset) + " follow the pixel offset");
    std::array<std::uint32_t, 3> masks = h.Masks;
    if (h.Compression == biRgb && h.BitCount == 16)
        masks = {0x7C00, 0x03E0, 0x001F};
    if (h.Compression == biRgb && h.BitCount == 32)
        masks = {0xFF0000, 0x00FF00, 0x0000FF};
    const MaskChannel red(masks[0]), green(masks[1]), blue(masks[2]);

    for (int fileRow = 0; fileRow < h.Height; ++fileRow) {
        BitmapCursor row(in.Bytes(stride, "pixel rows"));
        const int target = TargetRow(h, fileRow);
        std::uint8_t packed = 0; // the byte that 1- and 4-bit pixels are taken from
        for (int x = 0; x < h.Width; ++x) {
            Rgb c;
            switch (h.BitCount) {
            case 1:
                if (x % 8 == 0)
                    packed = row.U8("pixel rows");
                c = palette[(packed >> (7 - x % 8)) & 1u];
                break;
            case 4:
                if (x % 2 == 0)
                    packed = row.U8("pixel rows");
                c = palette[(packed >> (x % 2 == 0 ? 4 : 0)) & 0x0Fu];
                break;
            case 8:
                c = palette[row.U8("pixel rows")];
                break;
            case 16: {
                const std::uint32_t v = row.U16("pixel rows");
                c = {red(v), green(v), blue(v)};
                break;
            }
            case 24:
                c.b = row.U8("pixel rows");
                c.g = row.U8("pixel rows");
                c.r = row.U8("pixel rows");
                break;
            case 32: {
                const std::uint32_t v = row.U32("pixel rows");
                c = {red(v), green(v), blue(v)};
                break;
            }
            default:
                Fail(std::to_string(h.BitCount) + " bits a pixel is not a BMP layout");
            }
            Put(image, x, target, c);
        }
    }
}

// Run-length encoded 8- or 4-bit pixels; pixels the stream does not reach keep palette colour 0.
void DecodeRunLength(BitmapCursor& in, const BitmapHeader& h, RgbImage& image) {
    if (h.TopDown)
        Fail("a run-length encoded picture cannot be stored top row first");
    const std::vector<Rgb> palette = ReadPalette(in, h);
    for (int y = 0; y < h.Height; ++y)
        for (int x = 0; x < h.Width; ++x)
            Put(image, x, y, palette[0]);
    const bool four = h.BitCount == 4;
    in.Seek(h.PixelOffset, "the pixel data");
    int x = 0;
    int fileRow = 0;
    const auto plot = [&](std::uint8_t index) {
        if (x < h.Width && fileRow < h.Height)
            Put(image, x, TargetRow(h, fileRow), palette[index]);
        ++x;
    };
    const char* const stream = "run-length pixel data before its end mark";
    while (fileRow < h.Height) {
        const std::uint8_t count = in.U8(stream);
        const std::uint8_t value = in.U8(stream);
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                plot(four ? static_cast<std::uint8_t>(i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++fileRow;
        } else if (value == 1) { // end of picture
            break;
        } else if (value == 2) { // move right and up
            x += in.U8(stream);
            fileRow += in.U8(stream);
        } else { // `value` literal pixels, padded to a 16-bit boundary
            const std::size_t bytes = four ? (value + 1u) / 2u : value;
            BitmapCursor literal(in.Bytes(bytes + bytes % 2, stream));
            std::uint8_t b = 0;
            for (int i = 0; i < value; ++i) {
                if (!four || i % 2 == 0)
                    b = literal.U8(stream);
                plot(four ? static_cast<std::uint8_t>(i % 2 == 0 ? b >> 4 : b & 0x0F) : b);
            }
        }
    }
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

} // namespace

BitmapSize BitmapSizeOf(const std::vector<std::uint8_t>& bytes) {
    BitmapCursor in(bytes);
    const BitmapHeader header = ReadHeader(in);
    return BitmapSize{header.Width, header.Height};
}

RgbImage ReadBitmap(const std::vector<std::uint8_t>& bytes) {
    BitmapCursor in(bytes);
    const BitmapHeader h = ReadHeader(in);
    const bool palette = h.BitCount == 1 || h.BitCount == 4 || h.BitCount == 8;
    const bool direct = h.BitCount == 16 || h.BitCount == 24 || h.BitCount == 32;
    const bool uncompressed = (h.Compression == biRgb && (palette || direct)) ||
                              (h.Compression == biBitFields && (h.BitCount == 16 || h.BitCount == 32));
    const bool runLength =
        (h.Compression == biRle8 && h.BitCount == 8) || (h.Compression == biRle4 && h.BitCount == 4);
    if (!uncompressed && !runLength)
        Fail(std::to_string(h.BitCount) + " bits a pixel with compression " + std::to_string(h.Compression) +
             " is not a layout this reader knows");
    RgbImage image;
    image.Width = h.Width;
    image.Height = h.Height;
    image.Pixels.assign(static_cast<std::size_t>(h.Width) * static_cast<std::size_t>(h.Height) * 3, 0);
    if (uncompressed)
        DecodeUncompressed(in, h, image);
    else
        DecodeRunLength(in, h, image);
    return image;
}

std::optional<BitmapSize> ReadBitmapSize(const std::vector<std::uint8_t>& bytes) {
    try {
        return BitmapSizeOf(bytes);
    } catch (const BitmapError&) {
        return std::nullopt;
    }
}

std::optional<RgbImage> DecodeBitmap(const std::vector<std::uint8_t>& bytes) {
    try {
        return ReadBitmap(bytes);
    } catch (const BitmapError&) {
        return std::nullopt;
    }
}

std::vector<std::uint8_t> EncodeBitmap(const RgbImage& image) {
    const std::uint32_t width = static_cast<std::uint32_t>(image.Width);
    const std::uint32_t height = static_cast<std::uint32_t>(image.Height);
    const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelOffset = 14 + 40;
    std::vector<std::uint8_t> out;
    out.reserve(pixelOffset + static_cast<std::size_t>(stride) * height);
    out.push_back('B');
    out.push_back('M');
    PutU32(out, pixelOffset + stride * height);
    PutU32(out, 0);
    PutU32(out, pixelOffset);
    PutU32(out, 40);
    PutU32(out, width);
    PutU32(out, height);
    PutU16(out, 1);
    PutU16(out, 24);
    PutU32(out, biRgb);
    PutU32(out, stride * height);
    PutU32(out, 3780); // 96 pixels an inch
    PutU32(out, 3780);
    PutU32(out, 0);
    PutU32(out, 0);
    for (std::uint32_t fileRow = 0; fileRow < height; ++fileRow) {
        const std::size_t row = height - 1 - fileRow;
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::size_t at = (row * width + x) * 3;
            out.push_back(image.Pixels[at + 2]);
            out.push_back(image.Pixels[at + 1]);
            out.push_back(image.Pixels[at]);
        }
        for (std::uint32_t pad = width * 3; pad < stride; ++pad)
            out.push_back(0);
    }
    return out;
}

} // namespace orvex
