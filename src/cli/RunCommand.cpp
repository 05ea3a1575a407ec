#include "RunCommand.h"

#include "CommandOutput.h"
#include "DocumentJson.h"
#include "DrawingModule.h"
#include "ResultJson.h"

#include "library/MaterialLib.h"
#include "library/ProfileLibFile.h"
#include "model/AtomicFile.h"
#include "model/BoundedRead.h"
#include "model/Errors.h"
#include "model/FileLimits.h"
#include "model/Units.h"
#include "report/RtfWriter.h"
#include "report/TextWriter.h"
#include "workflows/BeamReport.h"
#include "workflows/ColumnReport.h"
#include "workflows/ConnectionReport.h"
#include "workflows/JobFile.h"
#include "workflows/PictureMaker.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace orvexcalc {

using orvex::Job;
using orvex::Workflow;
using orvex::WorkflowName;

using nlohmann::ordered_json;

namespace {

struct RunOptions {
    std::string JobPath;
    std::string Format = "json";
    std::string Output;
};

orvex::TMaterial ResolveMaterial(const orvex::MaterialList& materials, const std::string& name) {
    orvex::TMaterial material;
    if (orvex::FindMaterial(materials, name, material))
        return material;
    std::string names;
    for (const orvex::MaterialRow& row : materials.Rows)
        names += (names.empty() ? "\"" : ", \"") + row.Name + "\"";
    throw orvex::Error("no material named \"" + name + "\"; the materials are " + names);
}

// A design run lists the sections its search tried.
template <typename RunResult> void AddCandidates(ordered_json& result, const RunResult& run) {
    if (run.Mode == orvex::rmDesign)
        result["candidates"] = CandidatesToJson(run.Candidates);
}

// Everything a run hands to the writers.
struct RunOutcome {
    ordered_json Result;
    orvex::ReportInfo Report;
};

RunOutcome Run(const Job& job, const orvex::RunContext& context) {
    RunOutcome outcome;
    ordered_json& result = outcome.Result;
    result["workflow"] = WorkflowName(job.Kind);
    result["mode"] = job.Mode == orvex::rmDesign ? "design" : "analysis";
    ordered_json logs = ordered_json::array();
    const orvex::PictureMakerSource pictures = []() -> orvex::PictureMaker& { return DrawingModule(); };
    switch (job.Kind) {
    case Workflow::Beam: {
        orvex::BeamRunResult run = orvex::RunBeam(job.Beam, context);
        orvex::ChooseSectionPicture(run.Element, pictures);
        outcome.Report = orvex::BuildBeamReport(run);
        result["found"] = run.Found;
        result["element"] = ElementToJson(run.Element);
        AddCandidates(result, run);
        logs.push_back(LogToJson(orvex::kBeamBendingLogTitle, run.BendingLog));
        logs.push_back(LogToJson(orvex::kBeamShearLogTitle, run.ShearLog));
        break;
    }
    case Workflow::Column: {
        orvex::ColumnRunResult run = orvex::RunColumn(job.Column, context);
        orvex::ChooseSectionPicture(run.Element, pictures);
        outcome.Report = orvex::BuildColumnReport(run);
        result["found"] = run.Found;
        result["element"] = ElementToJson(run.Element);
        AddCandidates(result, run);
        logs.push_back(LogToJson(orvex::kColumnLogTitle, run.Log));
        break;
    }
    case Workflow::Connection: {
        const orvex::ConnectionRunResult run = orvex::RunConnection(job.Connection, context);
        const orvex::TPicture detail = orvex::ChooseConnectionPicture(run, pictures);
        outcome.Report = orvex::BuildConnectionReport(run, detail);
        result["found"] = run.Found;
        result["element"] = ElementToJson(run.Connection.Angle);
        result["connection"] = ConnectionToJson(run.Connection);
        AddCandidates(result, run);
        logs.push_back(LogToJson(orvex::kConnectionLogTitle, run.Log));
        break;
    }
    }
    // the title is the report's first line
    const auto& items = outcome.Report.Document.Items();
    const auto* title = items.empty() ? nullptr : std::get_if<orvex::ReportLine>(&items.front());
    result["title"] = title ? title->Text : "";
    result["units"] = context.Units.ForceUnit + "." + context.Units.LengthUnit;
    result["logs"] = logs;
    result["document"] = DocumentToJson(outcome.Report.Document);
    // keep the contract's key order: title and units after found
    ordered_json ordered;
    for (const char* key : {"workflow", "mode", "found", "title", "units", "element", "connection",
                            "candidates", "logs", "document"})
        if (result.contains(key))
            ordered[key] = result[key];
    outcome.Result = ordered;
    return outcome;
}

// A job given as "-" on standard input, with the bound of a job file.
std::string ReadStandardInput() {
    std::string text(orvex::kMaxJobFileBytes + 1, '\0');
    std::cin.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (std::cin.bad())
        throw orvex::FileError("cannot read standard input");
    text.resize(static_cast<std::size_t>(std::cin.gcount()));
    if (text.size() > orvex::kMaxJobFileBytes)
        throw orvex::FileError("cannot read standard input: a job file is at most " +
                               std::to_string(orvex::kMaxJobFileBytes) + " bytes");
    return text;
}

void RunJob(const RunOptions& options) {
    const bool standardInput = options.JobPath == "-";
    Job job =
        standardInput
            ? orvex::ReadJobText(ReadStandardInput(), "on standard input")
            : orvex::ReadJobText(orvex::ReadFileBounded(options.JobPath, orvex::kMaxJobFileBytes, "job"),
                                 options.JobPath);
    // A job names its files as seen from its own folder (standard input: the current folder),
    // wherever it is run from.
    if (!standardInput)
        orvex::ResolveJobPaths(job, std::filesystem::path(options.JobPath).parent_path().string());

    const std::string programDir = ProgramDirectory();
    // The library is large; keep it off the stack.
    const auto library = std::make_unique<orvex::TProfileLib>();
    orvex::TProfileLib& lib = *library;
    lib.FileName = job.LibraryPath.empty() ? programDir + "/OrvexMainProfile.OPR" : job.LibraryPath;
    orvex::LoadProfileLib(lib);

    orvex::MaterialList materials;
    const std::string materialPath =
        job.MaterialPath.empty() ? orvex::DefaultMaterialFilePath(programDir) : job.MaterialPath;
    if (!job.MaterialPath.empty() && !std::filesystem::exists(materialPath))
        throw orvex::Error("cannot open the material file " + materialPath + ": no such file");
    const orvex::MaterialLoadResult loaded = orvex::LoadMaterials(materials, materialPath);
    if (!loaded.Warning.empty())
        std::cerr << "orvexcalc: warning: " << loaded.Warning << "\n";
    job.Beam.Material = job.Column.Material = ResolveMaterial(materials, job.MemberMaterial);
    job.Connection.Beam.Material = ResolveMaterial(materials, job.BeamMaterial);
    job.Connection.Column.Material = ResolveMaterial(materials, job.ColumnMaterial);

    const RunOutcome outcome = Run(job, orvex::RunContext{orvex::DisplayUnits(job.Units), lib});
    std::string bytes;
    if (options.Format == "json")
        bytes = outcome.Result.dump(2) + "\n";
    else if (options.Format == "text")
        bytes = orvex::WriteText(outcome.Report.Document);
    else if (options.Format == "pdf")
        bytes = ReportPdfFromModule(outcome.Report.Document, outcome.Report.Caption);
    else
        bytes = orvex::WriteRtf(outcome.Report.Document);

    WriteCommandOutput(options.Output, bytes);
    // After the run: a job that cannot be run gets its one line of error alone.
    for (const std::string& warning : job.Warnings)
        std::cerr << "orvexcalc: warning: " << warning << "\n";
}

} // namespace

void AddRunCommand(CLI::App& app) {
    auto options = std::make_shared<RunOptions>();
    CLI::App* run = app.add_subcommand("run", "Run one beam, column or connection job");
    run->footer(
        "The job file's keys, their defaults and units: docs/job-format.md; the result object, exit codes "
        "and messages: docs/orvexcalc.md; example jobs: examples/.");
    run->add_option("JOB", options->JobPath,
                    "the job file (JSON; - for standard input); its library and material paths are relative "
                    "to its folder")
        ->required();
    run->add_option("--format", options->Format, "json (default), text, rtf or pdf")
        ->check(CLI::IsMember({"json", "text", "rtf", "pdf"}))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast); // a later choice overrides a default one
    run->add_option("-o,--output", options->Output,
                    "write the result to this file instead of standard output (- for standard output)");
    run->callback([options] { RunJob(*options); });
}

} // namespace orvexcalc
