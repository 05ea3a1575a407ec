#pragma once

#include <CLI/CLI.hpp>

namespace orvexcalc {

// Adds `materials list [--file FILE]`: the materials a job may name.
void AddMaterialCommands(CLI::App& app);

} // namespace orvexcalc
