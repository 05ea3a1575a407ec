// Reads arbitrary bytes as a job file. A job is either refused with the engine's Error (or is not
// JSON at all) or read; a job that is read, written back as JSON or saved as a job file, reads again.

#include "workflows/JobFile.h"

#include "model/Errors.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "job_fuzz: %s\n", what);
    std::abort();
}

// A job's own texts, as the run reads them.
std::string Summary(const orvex::Job& job) {
    std::string text = orvex::WorkflowName(job.Kind);
    for (const std::string* field :
         {&job.Units.Length, &job.Units.Force, &job.LibraryPath, &job.MaterialPath, &job.MemberMaterial,
          &job.BeamMaterial, &job.ColumnMaterial, &job.Beam.L, &job.Beam.Mx, &job.Column.P, &job.Column.Kx,
          &job.Connection.P, &job.Connection.Quality})
        text += '\n' + *field;
    return text + '\n' + std::to_string(job.Units.Decimals) + std::to_string(job.Column.CmCaseX);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvex;
    const nlohmann::json document =
        nlohmann::json::parse(data, data + size, /*callback=*/nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded())
        return 0;
    Job job;
    try {
        job = ReadJob(document);
    } catch (const orvex::Error&) {
        return 0;
    }
    std::string written;
    std::string saved;
    try {
        written = document.dump();
        saved = WriteJob(job);
    } catch (const nlohmann::json::type_error&) {
        return 0; // text that is not UTF-8 inside a string: the job was read, but JSON cannot hold it
    }
    const Job again = ReadJob(nlohmann::json::parse(written));
    Require(Summary(again) == Summary(job), "the job written back reads as another job");
    const Job reread = ReadJob(nlohmann::json::parse(saved));
    Require(Summary(reread) == Summary(job), "the job as the windows save it reads as another job");
    return 0;
}
