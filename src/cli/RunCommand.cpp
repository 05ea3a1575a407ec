#include "RunCommand.h"

#include "CommandOutput.h"
#include "DrawingModule.h"
#include "JobRunner.h"

#include "model/BoundedRead.h"
#include "model/FileLimits.h"
#include "workflows/JobFile.h"

#include <memory>

namespace orvexcalc {

using orvex::Job;

namespace {

struct RunOptions {
    std::string JobPath;
    std::string Format = "json";
    std::string Output;
};

void RunJob(const RunOptions& options) {
    Job job = orvex::ReadJobText(orvex::ReadFileBounded(options.JobPath, orvex::kMaxJobFileBytes, "job"),
                                 options.JobPath);

    // The library is large; keep it off the stack.
    const auto library = std::make_unique<orvex::TProfileLib>();
    orvex::TProfileLib& lib = *library;
    LoadJobLibrary(job, lib);
    ResolveMaterials(job, LoadJobMaterials(job));

    const orvex::PictureMakerSource pictures = []() -> orvex::PictureMaker& { return DrawingModule(); };
    const orvex::TUnits units = orvex::DisplayUnits(job.Units);
    const RunOutcome outcome = DescribeRun(RunWorkflow(job, orvex::RunContext{units, lib}), units, pictures);
    const std::string bytes = FormatOutcome(outcome, options.Format);

    WriteCommandOutput(options.Output, bytes);
}

} // namespace

void AddRunCommand(CLI::App& app) {
    auto options = std::make_shared<RunOptions>();
    CLI::App* run = app.add_subcommand("run", "Run one beam, column or connection job");
    run->add_option("JOB", options->JobPath, "the job file (JSON)")->required();
    run->add_option("--format", options->Format, "json (default), text or rtf")
        ->check(CLI::IsMember({"json", "text", "rtf"}))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast); // a later choice overrides a default one
    run->add_option("-o,--output", options->Output,
                    "write the result to this file instead of standard output (- for standard output)");
    run->callback([options] { RunJob(*options); });
}

} // namespace orvexcalc
