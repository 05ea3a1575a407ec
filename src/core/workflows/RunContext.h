#pragma once

#include "library/ProfileLib.h"
#include "model/Units.h"

namespace orvex {

// What a run works with besides its job: the display units its boxes are read in and its logs and
// report printed in, and the section library it takes its sections from. The front end that owns
// the library hands it over; a run leaves the library's selection on the section it used, as the
// section picker shows it afterwards. Runs on other threads need libraries of their own.
struct RunContext {
    TUnits Units;
    TProfileLib& Library;
};

} // namespace orvex
