#include "SectionKinds.h"

#include "Artwork.h"
#include "model/Bitmap.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace orvex {

namespace {

const std::array<const char*, kSectionKindCount> kKindCaptions = {
    "I شكل", "U ناوداني", "L نبشي", "T سپري", "Z دونبشي", "BOX قوطي", "PIPE لوله اي", "2I دوبل آي شكل",
};

// Outlines drawn on a 24 x 24 grid.
QPainterPath KindOutline(int kind) {
    QPainterPath path;
    const auto I = [&path](qreal x, qreal width) {
        path.addRect(x, 3, width, 3);
        path.addRect(x, 18, width, 3);
        path.addRect(x + width / 2 - 1, 6, 2, 12);
    };
    switch (static_cast<TSectionKind>(kind)) {
    case pkI:
        I(5, 14);
        break;
    case pkU:
        path.addRect(6, 3, 12, 3);
        path.addRect(6, 18, 12, 3);
        path.addRect(6, 6, 3, 12);
        break;
    case pkL:
        path.addRect(5, 3, 3, 18);
        path.addRect(8, 18, 11, 3);
        break;
    case pkT:
        path.addRect(4, 3, 16, 3);
        path.addRect(10.5, 6, 3, 15);
        break;
    case pkZ:
        path.addRect(3, 3, 3, 18);
        path.addRect(6, 18, 5, 3);
        path.addRect(18, 3, 3, 18);
        path.addRect(13, 18, 5, 3);
        break;
    case pkBox:
        path.addRect(4, 4, 16, 16);
        path.addRect(7, 7, 10, 10);
        break;
    case pkPipe:
        path.addEllipse(QPointF(12, 12), 8.5, 8.5);
        path.addEllipse(QPointF(12, 12), 5.5, 5.5);
        break;
    case pk2I:
        I(1, 10.5);
        I(12.5, 10.5);
        break;
    }
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

} // namespace

QString SectionKindCaption(std::uint8_t kind) {
    if (kind < kSectionKindCount)
        return QString::fromUtf8(kKindCaptions[kind]);
    return QString::number(kind);
}

QIcon SectionKindIcon(int kind, QSize size) {
    return art::MakeIcon(
        [kind](QPainter& painter, const QRectF& rect) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(rect.topLeft());
            painter.scale(rect.width() / 24, rect.height() / 24);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x2f, 0x5d, 0x8a));
            painter.drawPath(KindOutline(kind));
            painter.restore();
        },
        size);
}

QImage TablePictureImage(const TPicture& picture) {
    if (!picture || picture->empty())
        return {};
    const std::optional<RgbImage> image = DecodeBitmap(*picture);
    if (!image)
        return {};
    QImage result(image->Pixels.data(), image->Width, image->Height, image->Width * 3, QImage::Format_RGB888);
    return result.copy();
}

} // namespace orvex
