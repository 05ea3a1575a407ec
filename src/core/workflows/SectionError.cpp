#include "workflows/SectionError.h"

#include "workflows/SectionChoice.h"

namespace orvex {

SectionArithmeticError::SectionArithmeticError(const TElement& element, const std::string& message)
    : ArithmeticError(WithSection(element, message)), section_(element.SectionName),
      table_(element.Source == esPlate ? std::string() : element.ProfileName) {}

} // namespace orvex
