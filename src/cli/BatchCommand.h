#pragma once

#include <CLI/CLI.hpp>

namespace orvexcalc {

// Adds `batch MEMBERS.tsv [-o SUMMARY.tsv] [--defaults JOB.json] [--reports DIR --format F]
// [--jobs N]` to the runner.
void AddBatchCommand(CLI::App& app);

} // namespace orvexcalc
