#pragma once

#include "model/Errors.h"
#include "model/Records.h"

#include <string>

namespace orvex {

// An arithmetic fault on one section of a run (a malformed library row, plates that give no
// section). The message names the section as WithSection does; the section and its table are
// also kept apart, for a front end that words its own message around them.
class SectionArithmeticError : public ArithmeticError {
  public:
    SectionArithmeticError(const TElement& element, const std::string& message);

    // The section's name; empty when the run had not reached one.
    const std::string& Section() const { return section_; }
    // The library table the section comes from; empty for a section built from plates.
    const std::string& Table() const { return table_; }

  private:
    std::string section_;
    std::string table_;
};

} // namespace orvex
