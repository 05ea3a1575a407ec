#pragma once

#include "workflows/PictureMaker.h"

#include <string>

namespace orvexcalc {

// The folder that holds the running program (its library, its drawing module).
std::string ProgramDirectory();

// The picture maker of the drawing module next to the program, loaded on the first call and kept
// until the process ends. Raises orvex::Error when the module is missing or does not fit.
orvex::PictureMaker& DrawingModule();

} // namespace orvexcalc
