#pragma once

#include "Artwork.h"

#include <QAbstractButton>
#include <QWidget>

namespace orvex {

// A checkable button showing a drawn picture, optionally with a caption and a second, smaller
// text under it. Buttons that share a parent are mutually exclusive, like option buttons.
class OptionPictureButton : public QAbstractButton {
    Q_OBJECT

  public:
    OptionPictureButton(art::Painter picture, QSize pictureSize, const QString& caption,
                        const QString& secondText, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    QString SecondText() const { return secondText_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    art::Painter picture_;
    QSize pictureSize_;
    QString secondText_;
};

// Holds a group of option buttons and draws the marker that frames the chosen one: an unfilled
// rectangle 3 pixels outside the button on every side, with a 2-pixel pen.
class MarkedButtonFrame : public QWidget {
    Q_OBJECT

  public:
    MarkedButtonFrame(const QColor& markerColor, QWidget* parent = nullptr);

    void SetMarked(QWidget* button);
    // The marker's rectangle in this frame's coordinates; empty when no button is marked.
    QRect MarkerRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor markerColor_;
    QWidget* marked_ = nullptr;
};

} // namespace orvex
