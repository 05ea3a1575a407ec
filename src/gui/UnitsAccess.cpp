#include "UnitsAccess.h"

namespace orvex {

Extended ParseWithUnits(const TUnits& units, const std::string& text, TQuantityKind kind) {
    return ParseQuantity(units, text, kind);
}

std::string FormatWithUnits(const TUnits& units, TQuantityKind kind, Extended value) {
    return FormatQuantity(units, kind, value);
}

Extended ToDisplayWithUnits(const TUnits& units, TQuantityKind kind, Extended value) {
    return ToDisplay(units, kind, value);
}

Extended ToInternalWithUnits(const TUnits& units, TQuantityKind kind, Extended value) {
    return ToInternal(units, kind, value);
}

} // namespace orvex
