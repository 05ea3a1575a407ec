#include "report/DirectionalRuns.h"

#include "model/Utf8.h"

namespace orvex {

namespace {

enum class CharClass { Left, Right, Neutral };

CharClass ClassOf(char32_t cp) {
    if ((cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF))
        return CharClass::Right;
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= '0' && cp <= '9') ||
        (cp >= 0xC0 && cp < 0x0590))
        return CharClass::Left;
    return CharClass::Neutral;
}

bool IsBlank(char32_t cp) {
    return cp == ' ' || cp == '\t';
}

struct CodePoint {
    std::size_t Offset; // of its first byte in the line
    char32_t Value;
    CharClass Class;
};

// Directions for the neutrals points[first, last), given the classes of the letters on either
// side (Neutral standing for the start or end of the line).
void ResolveNeutrals(const std::vector<CodePoint>& points, std::size_t first, std::size_t last,
                     CharClass before, CharClass after, std::vector<RunDirection>& directions) {
    if (before == CharClass::Right && after == CharClass::Right) {
        for (std::size_t i = first; i < last; ++i)
            directions[i] = RunDirection::RightToLeft;
        return;
    }
    // Blanks beside a right-to-left letter go with it; the rest stays left to right.
    if (before == CharClass::Right)
        for (std::size_t i = first; i < last && IsBlank(points[i].Value); ++i)
            directions[i] = RunDirection::RightToLeft;
    if (after == CharClass::Right)
        for (std::size_t i = last; i > first && IsBlank(points[i - 1].Value); --i)
            directions[i - 1] = RunDirection::RightToLeft;
}

} // namespace

char32_t DecodeNextCodePoint(std::string_view text, std::size_t& at) {
    return DecodeUtf8(text, at).value_or(0xFFFD);
}

std::vector<DirectionalRun> SplitDirectionalRuns(std::string_view line) {
    std::vector<CodePoint> points;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t offset = at;
        const char32_t cp = DecodeNextCodePoint(line, at);
        points.push_back({offset, cp, ClassOf(cp)});
    }
    const std::size_t n = points.size();

    std::vector<RunDirection> directions(n, RunDirection::LeftToRight);
    CharClass before = CharClass::Neutral; // the start of the line
    for (std::size_t i = 0; i < n;) {
        if (points[i].Class != CharClass::Neutral) {
            before = points[i].Class;
            if (before == CharClass::Right)
                directions[i] = RunDirection::RightToLeft;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < n && points[j].Class == CharClass::Neutral)
            ++j;
        ResolveNeutrals(points, i, j, before, j < n ? points[j].Class : CharClass::Neutral, directions);
        i = j;
    }

    std::vector<DirectionalRun> runs;
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i;
        while (j < n && directions[j] == directions[i])
            ++j;
        const std::size_t end = j < n ? points[j].Offset : line.size();
        runs.push_back({directions[i], std::string(line.substr(points[i].Offset, end - points[i].Offset))});
        i = j;
    }
    return runs;
}

} // namespace orvex
