#include "OptionPictureButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <utility>

namespace orvex {

namespace {

constexpr int kPadding = 6;

QFont SecondTextFont(QFont font) {
    font.setPointSizeF(font.pointSizeF() * 0.9);
    return font;
}

} // namespace

OptionPictureButton::OptionPictureButton(art::Painter picture, QSize pictureSize, const QString& caption,
                                         const QString& secondText, QWidget* parent)
    : QAbstractButton(parent), picture_(std::move(picture)), pictureSize_(pictureSize),
      secondText_(secondText) {
    setText(caption);
    setCheckable(true);
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (!secondText.isEmpty())
        setAccessibleDescription(secondText);
}

QSize OptionPictureButton::sizeHint() const {
    int width = pictureSize_.width();
    int height = pictureSize_.height();
    if (!text().isEmpty()) {
        width = std::max(width, fontMetrics().horizontalAdvance(text()));
        height += fontMetrics().height() + 2;
    }
    if (!secondText_.isEmpty()) {
        const QFontMetrics second(SecondTextFont(font()));
        width = std::max(width, second.horizontalAdvance(secondText_));
        height += second.height();
    }
    return {width + 2 * kPadding, height + 2 * kPadding};
}

void OptionPictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    if (isChecked())
        option.state |= QStyle::State_On;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect area = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const QRect pictureRect(area.left() + (area.width() - pictureSize_.width()) / 2, area.top(),
                            pictureSize_.width(), pictureSize_.height());
    picture_(painter, QRectF(pictureRect));
    area.setTop(pictureRect.bottom() + 2);
    const QColor textColor =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    painter.setPen(textColor);
    if (!text().isEmpty()) {
        QFont bold = font();
        bold.setBold(isChecked());
        painter.setFont(bold);
        const QRect captionRect(area.left(), area.top(), area.width(), fontMetrics().height());
        painter.drawText(captionRect, Qt::AlignCenter, text());
        area.setTop(captionRect.bottom() + 1);
    }
    if (!secondText_.isEmpty()) {
        painter.setFont(SecondTextFont(font()));
        painter.setPen(textColor);
        // The second text is a formula, read left to right whatever the layout.
        painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextForceLeftToRight, secondText_);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

MarkedButtonFrame::MarkedButtonFrame(const QColor& markerColor, QWidget* parent)
    : QWidget(parent), markerColor_(markerColor) {}

void MarkedButtonFrame::SetMarked(QWidget* button) {
    marked_ = button;
    update();
}

QRect MarkedButtonFrame::MarkerRect() const {
    if (marked_ == nullptr)
        return {};
    const QRect button = marked_->geometry();
    return {button.left() - 3, button.top() - 3, button.width() + 6, button.height() + 6};
}

void MarkedButtonFrame::paintEvent(QPaintEvent*) {
    if (marked_ == nullptr)
        return;
    QPainter painter(this);
    painter.setPen(QPen(markerColor_, 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the outline; pull it in by one pixel so both pixels lie inside it.
    painter.drawRect(QRectF(MarkerRect()).adjusted(1, 1, -1, -1));
}

} // namespace orvex
