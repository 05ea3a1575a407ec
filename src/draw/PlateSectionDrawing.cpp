#include "PlateSectionDrawing.h"

#include "ConnectionDrawing.h"

#include <QPainter>

namespace orvex {

namespace {

// The colours of the library's table pictures, so the plate section sits among them.
const QColor kSteel(52, 73, 118);
const QColor kWeld(170, 182, 205);

constexpr int kFlangeWidth = 44;
constexpr int kFlangeThickness = 6;
constexpr int kDepth = 52;
constexpr int kWebThickness = 4;
constexpr int kWeldLeg = 3;

} // namespace

QImage PlateSectionImage() {
    QImage image(kPlateSectionPictureSide, kPlateSectionPictureSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);

    const int middle = kPlateSectionPictureSide / 2;
    const int top = middle - kDepth / 2;
    const int bottom = top + kDepth; // one past the bottom flange
    const int flangeLeft = middle - kFlangeWidth / 2;
    const int webLeft = middle - kWebThickness / 2;
    const int webRight = webLeft + kWebThickness; // one past the web

    // The welds first: triangles in the four corners between web and flanges.
    p.setBrush(kWeld);
    const int webTop = top + kFlangeThickness;
    const int webBottom = bottom - kFlangeThickness;
    for (const int side : {-1, 1}) {
        const int face = side < 0 ? webLeft : webRight;
        for (const int end : {webTop, webBottom}) {
            const int toward = end == webTop ? 1 : -1;
            QPolygon weld;
            weld << QPoint(face, end) << QPoint(face + side * kWeldLeg, end)
                 << QPoint(face, end + toward * kWeldLeg);
            p.drawPolygon(weld);
        }
    }
    p.setBrush(kSteel);
    p.drawRect(flangeLeft, top, kFlangeWidth, kFlangeThickness);
    p.drawRect(flangeLeft, bottom - kFlangeThickness, kFlangeWidth, kFlangeThickness);
    p.drawRect(webLeft, webTop, kWebThickness, webBottom - webTop);
    p.end();
    return image;
}

TPicture PlateSectionPicture() {
    return BitmapFromImage(PlateSectionImage());
}

} // namespace orvex
