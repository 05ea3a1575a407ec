#include "BatchProgress.h"

#include <cstdio>
#include <unistd.h>

namespace orvexcalc {

void BatchCounts::Add(MemberVerdict verdict) {
    ++Members;
    switch (verdict) {
    case MemberVerdict::Pass:
        ++Passed;
        break;
    case MemberVerdict::Fail:
    case MemberVerdict::NoSection:
        ++Failed;
        break;
    case MemberVerdict::Error:
        ++Errors;
        break;
    }
}

std::string BatchCounts::Describe() const {
    return std::to_string(Members) + " members: " + std::to_string(Passed) + " passed, " +
           std::to_string(Failed) + " failed, " + std::to_string(Errors) + " could not be run";
}

BatchProgress::BatchProgress(std::size_t total)
    : total_(total), shown_(::isatty(STDERR_FILENO) == 1), start_(Clock::now()), lastDrawn_(start_) {}

void BatchProgress::Done(std::size_t members) {
    if (!shown_)
        return;
    const Clock::time_point now = Clock::now();
    if (members < total_ && now - lastDrawn_ < std::chrono::milliseconds(200))
        return;
    lastDrawn_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double rate = seconds > 0 ? static_cast<double>(members) / seconds : 0;
    const double left = rate > 0 ? static_cast<double>(total_ - members) / rate : 0;
    constexpr int kWidth = 30;
    const int filled = total_ > 0 ? static_cast<int>(kWidth * members / total_) : kWidth;
    std::fprintf(stderr, "\r[%.*s%*s] %zu/%zu members, %.0f/s, %.0f s left\033[K", filled,
                 "##############################", kWidth - filled, "", members, total_, rate, left);
    std::fflush(stderr);
    drawn_ = true;
}

void BatchProgress::Clear() {
    if (!drawn_)
        return;
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
}

} // namespace orvexcalc
