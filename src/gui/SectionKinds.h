#pragma once

#include "model/Records.h"

#include <QIcon>
#include <QImage>
#include <QString>

#include <cstdint>

namespace orvex {

// Number of section kinds the windows offer (codes 0 .. kSectionKindCount-1).
constexpr int kSectionKindCount = 8;

// The caption under which a section kind is offered; a code no window offers (one read from a
// file) shows as its number.
QString SectionKindCaption(std::uint8_t kind);

// A small outline of the section's shape, for the kind lists.
QIcon SectionKindIcon(int kind, QSize size);

// A table picture as an image; null when the table has none or its bytes are not a usable BMP.
QImage TablePictureImage(const TPicture& picture);

} // namespace orvex
