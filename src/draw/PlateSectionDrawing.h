#pragma once

#include "model/Records.h"

#include <QImage>

namespace orvex {

constexpr int kPlateSectionPictureSide = 64;

// The picture of an I section welded from three plates, as the section panel shows it beside the
// plate sizes: a web plate between two flange plates with the fillet welds at their joints.
QImage PlateSectionImage();

// The same picture as the bytes of a 24-bit BMP file, for reports.
TPicture PlateSectionPicture();

} // namespace orvex
