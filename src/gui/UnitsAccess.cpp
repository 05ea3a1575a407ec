#include "UnitsAccess.h"

namespace orvex {

namespace {

// Sets the core's units for the length of one call.
class UnitsInEffect {
  public:
    explicit UnitsInEffect(const TUnits& units) : saved_(CurrentUnits) { CurrentUnits = units; }
    ~UnitsInEffect() { CurrentUnits = saved_; }
    UnitsInEffect(const UnitsInEffect&) = delete;
    UnitsInEffect& operator=(const UnitsInEffect&) = delete;

  private:
    TUnits saved_;
};

} // namespace

Extended ParseWithUnits(const TUnits& units, const std::string& text, TQuantityKind kind) {
    UnitsInEffect effect(units);
    return ParseQuantity(text, kind);
}

std::string FormatWithUnits(const TUnits& units, TQuantityKind kind, Extended value) {
    UnitsInEffect effect(units);
    return FormatQuantity(kind, value);
}

Extended ToDisplayWithUnits(const TUnits& units, TQuantityKind kind, Extended value) {
    UnitsInEffect effect(units);
    return ToDisplay(kind, value);
}

Extended ToInternalWithUnits(const TUnits& units, TQuantityKind kind, Extended value) {
    UnitsInEffect effect(units);
    return ToInternal(kind, value);
}

} // namespace orvex
