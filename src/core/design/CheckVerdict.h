#pragma once

#include "model/Extended.h"

#include <optional>
#include <string_view>

namespace orvex {

// What a check decided about one section, and how close it came: the largest demand/capacity
// ratio among its limits (an interaction sum, a stress or length ratio), with the key of the limit
// that gave it. A check that stops on a limit without a ratio (a slender section, no allowable
// stress) has no ratio; its key then names that limit. Keys are short, stable English words a
// script can rely on (the runner's documentation lists them).
struct CheckVerdict {
    bool Passed = true;
    std::optional<Extended> Ratio;
    std::string_view Governs;

    bool Stopped() const { return !Passed && !Ratio; }

    // One limit with its ratio; the largest ratio governs, the first of equal ones.
    void Limit(std::string_view key, Extended ratio, bool passed) {
        if (Stopped())
            return;
        Passed = Passed && passed;
        if (!Ratio || ratio > *Ratio) {
            Ratio = ratio;
            Governs = key;
        }
    }

    // A limit stated as demand against capacity. Without a positive capacity there is no ratio:
    // a failure there stops the verdict, a pass says nothing about how close the section came.
    void Limit(std::string_view key, Extended demand, Extended capacity, bool passed) {
        if (capacity > 0)
            Limit(key, demand / capacity, passed);
        else if (!passed)
            Stop(key);
    }

    // A failed limit that has no ratio: the verdict ends there without one.
    void Stop(std::string_view key) {
        if (Stopped())
            return;
        Passed = false;
        Ratio.reset();
        Governs = key;
    }

    // The verdict of a further check on the same section.
    void Then(const CheckVerdict& next) {
        if (Stopped())
            return;
        if (next.Stopped()) {
            *this = next;
            return;
        }
        Passed = Passed && next.Passed;
        if (next.Ratio && (!Ratio || *next.Ratio > *Ratio)) {
            Ratio = next.Ratio;
            Governs = next.Governs;
        }
    }
};

} // namespace orvex
