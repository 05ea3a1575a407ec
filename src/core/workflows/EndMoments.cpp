#include "workflows/EndMoments.h"

#include "model/Errors.h"
#include "model/Units.h"

#include <utility>

namespace orvex {

void CheckCurvature(int curvature, const std::string& name) {
    if (curvature != 1 && curvature != -1)
        throw Error("\"" + name + "\" must be 1 (double curvature) or -1 (single curvature)");
}

void ReadEndMoments(const TUnits& units, const EndMomentsInput& input, Extended& M1, Extended& M2,
                    std::int8_t& curvature) {
    Extended first = ParseQuantity(units, input.M1, qkMoment);
    Extended second = ParseQuantity(units, input.M2, qkMoment);
    if (second < first)
        std::swap(first, second);
    M1 = first;
    M2 = second;
    curvature = input.Curvature == 1 ? 1 : -1;
}

} // namespace orvex
