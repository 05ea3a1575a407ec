#include "ConnectionDrawing.h"
#include "DrawModuleEntry.h"
#include "PlateSectionDrawing.h"
#include "model/Bitmap.h"
#include "model/Errors.h"
#include "report/Png.h"
#include "support/ReportFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <limits>

using namespace orvex;

namespace {

// Dark pixels in the band of rows [top, top + 14) right of the sketch, where a name is written.
int InkInNameBand(const RgbImage& image, int top) {
    int ink = 0;
    for (int y = top; y < top + 14 && y < image.Height; ++y)
        for (int x = kConnectionPreviewWidth + 4; x < image.Width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) +
                                    static_cast<std::size_t>(x)) *
                                   3;
            if (image.Pixels[at] < 128 && image.Pixels[at + 1] < 128 && image.Pixels[at + 2] < 128)
                ++ink;
        }
    return ink;
}

TEST(ConnectionDrawing, DetailIsTheSketchWidenedWithTheThreeNamesAtTheirRows) {
    const TConnectionSimple connection = fixtures::ConnectionRun(rmDesign, true).Connection;
    const TPicture picture = ConnectionDetailPicture(connection);
    ASSERT_TRUE(picture);
    const auto image = DecodeBitmap(*picture);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width, kConnectionDetailWidth);
    EXPECT_EQ(image->Height, kConnectionPreviewHeight);

    // the left part is the sketch itself
    const QImage preview = ConnectionPreviewImage().convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < preview.height(); y += 7)
        for (int x = 0; x < preview.width(); x += 5) {
            const QRgb p = preview.pixel(x, y);
            const std::size_t at =
                (static_cast<std::size_t>(y) * kConnectionDetailWidth + static_cast<std::size_t>(x)) * 3;
            ASSERT_EQ(image->Pixels[at], qRed(p)) << x << "," << y;
        }

    for (const int top : {57, 109, 152}) {
        SCOPED_TRACE(top);
        EXPECT_GT(InkInNameBand(*image, top), 20);
    }
    // nothing written between the names
    EXPECT_EQ(InkInNameBand(*image, 80), 0);
    EXPECT_EQ(InkInNameBand(*image, 128), 0);
}

TEST(ConnectionDrawing, AngleLengthThatCannotBePrintedIsAnError) {
    TConnectionSimple connection = fixtures::ConnectionRun(rmDesign, true).Connection;
    connection.Angle.L = std::numeric_limits<Extended>::infinity();
    EXPECT_THROW(ConnectionDetailPicture(connection), ArithmeticError);
}

TEST(PlateSectionDrawing, SixtyFourPixelsSquareWithTheSectionInTheMiddle) {
    const auto image = DecodeBitmap(*PlateSectionPicture());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width, 64);
    EXPECT_EQ(image->Height, 64);
    const auto isWhite = [&](int x, int y) {
        const std::uint8_t* p =
            &image->Pixels[(static_cast<std::size_t>(y) * 64 + static_cast<std::size_t>(x)) * 3];
        return p[0] == 255 && p[1] == 255 && p[2] == 255;
    };
    EXPECT_TRUE(isWhite(0, 0));
    EXPECT_FALSE(isWhite(32, 32)); // the web
    EXPECT_FALSE(isWhite(12, 8));  // the top flange
    EXPECT_TRUE(isWhite(12, 32));  // beside the web
}

// The module as orvexcalc loads it: the same pictures, and failures handed back, not thrown.
TEST(DrawModule, GivesThePicturesAndHandsBackFailures) {
    void* module = ::dlopen(ORVEX_DRAW_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << ::dlerror();
    const auto entry = reinterpret_cast<OrvexDrawModuleEntry>(::dlsym(module, kDrawModuleEntryName));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(kDrawModuleInterfaceVersion + 1), nullptr);
    const DrawModuleFunctions* functions = entry(kDrawModuleInterfaceVersion);
    ASSERT_NE(functions, nullptr);

    DrawError error;
    const TPicture plate = functions->PlateSectionPicture(error);
    ASSERT_TRUE(plate);
    EXPECT_EQ(*plate, *PlateSectionPicture());

    TConnectionSimple connection = fixtures::ConnectionRun(rmDesign, true).Connection;
    const TPicture detail = functions->ConnectionPicture(connection, error);
    ASSERT_TRUE(detail);
    EXPECT_EQ(*detail, *ConnectionDetailPicture(connection));

    connection.Angle.L = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ(functions->ConnectionPicture(connection, error), nullptr);
    EXPECT_TRUE(error.Arithmetic);
    EXPECT_EQ(error.Message, "a computed value is not a finite number and cannot be printed");
}

// Our PNG encoder checked against Qt's reader: plain areas, noise, and rows too long for a match
// at the distance of one row.
TEST(PngEncoder, QtReadsTheSamePixels) {
    const auto noise = [](int width, int height) {
        RgbImage image;
        image.Width = width;
        image.Height = height;
        std::uint32_t state = 12345;
        for (int i = 0; i < width * height * 3; ++i) {
            state = state * 1103515245u + 12345u;
            image.Pixels.push_back(static_cast<std::uint8_t>(state >> 24));
        }
        return image;
    };
    const TConnectionSimple connection = fixtures::ConnectionRun(rmDesign, true).Connection;
    RgbImage wide = noise(11000, 3);
    std::fill(wide.Pixels.begin(), wide.Pixels.begin() + 11000 * 3, std::uint8_t{255});
    const RgbImage cases[] = {*DecodeBitmap(*ConnectionDetailPicture(connection)), noise(37, 23), noise(1, 1),
                              wide};
    for (const RgbImage& image : cases) {
        SCOPED_TRACE(std::to_string(image.Width) + " x " + std::to_string(image.Height));
        const std::vector<std::uint8_t> png = EncodePng(image);
        QImage read;
        ASSERT_TRUE(read.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
        read = read.convertToFormat(QImage::Format_RGB888);
        ASSERT_EQ(read.width(), image.Width);
        ASSERT_EQ(read.height(), image.Height);
        const std::size_t rowBytes = static_cast<std::size_t>(image.Width) * 3;
        for (int y = 0; y < image.Height; ++y)
            ASSERT_EQ(std::memcmp(read.constScanLine(y),
                                  image.Pixels.data() + rowBytes * static_cast<std::size_t>(y), rowBytes),
                      0)
                << "row " << y;
    }
}

} // namespace
