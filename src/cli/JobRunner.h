#pragma once

#include "library/MaterialLib.h"
#include "library/ProfileLib.h"
#include "workflows/JobFile.h"
#include "workflows/PictureMaker.h"
#include "workflows/ReportInfo.h"
#include "workflows/RunContext.h"

#include <nlohmann/json.hpp>

#include <string>
#include <variant>

namespace orvexcalc {

// What the engine left after one job's run, before anything is written.
using WorkflowRun = std::variant<orvex::BeamRunResult, orvex::ColumnRunResult, orvex::ConnectionRunResult>;

// Runs the job (its materials resolved) in the context. Raises what RunBeam, RunColumn and
// RunConnection raise.
WorkflowRun RunWorkflow(const orvex::Job& job, const orvex::RunContext& context);

// Everything a run hands to the writers.
struct RunOutcome {
    nlohmann::ordered_json Result;
    orvex::ReportInfo Report;
};

// The result object and the report of a run, with the pictures it draws from `pictures`.
RunOutcome DescribeRun(WorkflowRun run, const orvex::TUnits& units,
                       const orvex::PictureMakerSource& pictures);

// The bytes `run` writes for `format` ("json", "text", "rtf" or "pdf", which loads the drawing module).
std::string FormatOutcome(const RunOutcome& outcome, const std::string& format);

// The section library the job names, or the main library next to the program, loaded into `lib`.
void LoadJobLibrary(const orvex::Job& job, orvex::TProfileLib& lib);

// The material file the job names, or the user's; a warning of the loader goes to stderr. Raises
// Error when a file the job names does not exist.
orvex::MaterialList LoadJobMaterials(const orvex::Job& job);

// The job's material names made materials of `materials`; raises Error for a name it lacks.
void ResolveMaterials(orvex::Job& job, const orvex::MaterialList& materials);

} // namespace orvexcalc
