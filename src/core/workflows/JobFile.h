#pragma once

#include "model/Units.h"
#include "workflows/BeamRun.h"
#include "workflows/ColumnRun.h"
#include "workflows/ConnectionRun.h"

#include <nlohmann/json.hpp>

#include <string>

namespace orvex {

enum class Workflow { Beam, Column, Connection };

struct UnitsSettings {
    std::string Length = "cm";
    std::string Force = "Kg";
    int Decimals = 3;
    bool ShowZero = false;
};

// A job file read into the texts and choices a window would hold. Material names stay names
// until the material file is loaded (ResolveMaterials).
struct Job {
    Workflow Kind = Workflow::Beam;
    TRunMode Mode = rmDesign;
    UnitsSettings Units;
    std::string LibraryPath;  // empty: the main library next to the program
    std::string MaterialPath; // empty: the user's material file
    std::string MemberMaterial = "St 37";
    std::string BeamMaterial = "St 37";   // connection
    std::string ColumnMaterial = "St 37"; // connection
    BeamJob Beam;
    ColumnJob Column;
    ConnectionJob Connection;
};

// Reads and checks a job; raises Error naming the key for an unknown key, a value of the
// wrong type or a choice that does not exist.
Job ReadJob(const nlohmann::json& document);

const char* WorkflowName(Workflow workflow);

// The job file's text read as JSON and then as a job; `path` names the file in messages. Raises
// Error as ReadJob does, and for text that is not JSON.
Job ReadJobText(const std::string& text, const std::string& path);

// The display units a job asks for, with the unit texts as the units panel offers them.
TUnits DisplayUnits(const UnitsSettings& settings);

// The job as a job file (JSON text) that ReadJob reads back as the same job: every key written,
// so the file does not depend on the defaults of the program that reads it. Sections are written
// by name; a section given only by its row (no name) is written without one.
std::string WriteJob(const Job& job);

} // namespace orvex
