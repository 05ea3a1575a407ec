#pragma once

#include "BatchMember.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace orvexcalc {

// How the members of a batch ended, for the last line on stderr.
struct BatchCounts {
    std::size_t Members = 0;
    std::size_t Passed = 0;
    std::size_t Failed = 0; // a failed check, or a design without a section
    std::size_t Errors = 0; // could not be run

    void Add(MemberVerdict verdict);
    std::string Describe() const;
};

// A progress bar on stderr while members run: members done, rate and time left. Shown only when
// stderr is a terminal, redrawn a few times a second at most.
class BatchProgress {
  public:
    explicit BatchProgress(std::size_t total);
    void Done(std::size_t members);
    // Removes the bar, so that what follows starts on a clean line.
    void Clear();

  private:
    using Clock = std::chrono::steady_clock;
    std::size_t total_;
    bool shown_;
    bool drawn_ = false;
    Clock::time_point start_;
    Clock::time_point lastDrawn_;
};

} // namespace orvexcalc
