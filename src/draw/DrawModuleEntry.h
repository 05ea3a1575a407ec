#pragma once

#include "workflows/PictureMaker.h"

// The one symbol of the drawing module (liborvex_draw.so), which a program loads only when a run
// needs a drawn picture. Returns the module's picture maker, which lives as long as the module, or
// null when the caller was built against another version of the interface.
extern "C" {
using OrvexPictureMakerEntry = orvex::PictureMaker* (*)(int interfaceVersion);
}

namespace orvex {

inline constexpr const char* kDrawModuleFileName = "liborvex_draw.so";
inline constexpr const char* kPictureMakerEntryName = "orvex_picture_maker";
// Raised whenever PictureMaker, TConnectionSimple or TElement change.
inline constexpr int kPictureMakerInterfaceVersion = 1;

} // namespace orvex
