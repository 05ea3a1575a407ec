#pragma once

#include "library/MaterialLib.h"
#include "library/ProfileLib.h"
#include "model/Units.h"

#include <QString>

#include <string>

namespace orvex {

// What the running program shares between its windows: one set of display units for every window
// and report, the main section library (whose selection a picker shows after a design) and the
// material list with the file it is saved to. The application owns the one instance; windows get a
// reference to it.
struct ProgramState {
    TUnits Units;
    TProfileLib MainLibrary;
    MaterialList Materials;
    std::string MaterialFile;
};

// The folder the program was started from, where it finds the main section library.
QString ProgramFolder();

} // namespace orvex
