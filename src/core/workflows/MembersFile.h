#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

// A members file: tab-separated text as a spreadsheet copies or saves it, UTF-8 or Windows-1256,
// LF or CR LF line ends, a header row naming the columns, then one member a row. Column `id` is
// required; `group` names a design group; every other column is a key of the job file, named as
// the job file names it (`L`, `Mx`, `table`, `bracedX`, `cb.M1`, `beam.table`, ...).

// The longest line a members file may hold; far beyond a row of every column.
inline constexpr std::size_t kMaxMembersLineBytes = 64 * 1024;

// Reads the lines of a members file one at a time, without their line end (LF or CR LF). Raises
// FileError for a line longer than kMaxMembersLineBytes and when the stream fails.
class MembersLineReader {
  public:
    explicit MembersLineReader(std::istream& in) : in_(in) {}

    // The next line; false at the end of the file.
    bool Next(std::string& line);
    // The line last read, counting from 1.
    std::size_t LineNumber() const { return lineNumber_; }
    // Where the line last read starts in the file.
    std::uint64_t LineOffset() const { return lineOffset_; }

  private:
    std::istream& in_;
    std::size_t lineNumber_ = 0;
    std::uint64_t lineOffset_ = 0;
    std::uint64_t nextOffset_ = 0;
};

enum class MembersEncoding { Utf8, Cp1256 };

// A file whose every line is well-formed UTF-8 is UTF-8; any other is Windows-1256, whose every
// byte is a character. The UTF-8 byte order mark a spreadsheet may write is not part of the text.
bool IsUtf8MembersLine(std::string_view line);
std::string MembersLineText(std::string_view line, MembersEncoding encoding, bool firstLine);

// The cells of a line of text: split at tabs, spaces around a cell dropped, and a cell a
// spreadsheet quoted ("a ""b""", which may hold tabs) unquoted; a quote that does not close a cell
// is text.
std::vector<std::string> SplitMembersLine(std::string_view line);
// The line SplitMembersLine reads back as `cells`: a cell that would not (a tab, a quote first,
// spaces around it, a line break) is quoted as a spreadsheet quotes it.
std::string JoinMembersLine(const std::vector<std::string>& cells);

// What each column of the header row holds.
struct MembersHeader {
    std::vector<std::string> Names;
    std::size_t IdColumn = 0;
    std::optional<std::size_t> GroupColumn;
};

// Raises Error naming the column for a column that no job key has, a column named twice and a
// header without `id`.
MembersHeader ReadMembersHeader(const std::vector<std::string>& cells);

// A row with no text in any cell: the blank lines a spreadsheet leaves are not members.
bool IsBlankMembersRow(const std::vector<std::string>& cells);

// The text of the row's cell in `column`; empty when the row is shorter or there is no column.
std::string MembersCell(const std::vector<std::string>& cells, std::optional<std::size_t> column);

// The job of a member row as a job file object: `defaults` (a job object) with the keys that
// apply to the row's workflow, overlaid with the row's cells that hold text, each at its key. A
// defaults object made for another workflow gives the member keys that workflow also has. Raises
// Error for text beyond the header's columns, an unknown workflow and a cell whose column does
// not apply to the row's workflow; what the keys hold is left to ReadJob to check.
nlohmann::json MemberJob(const MembersHeader& header, const std::vector<std::string>& cells,
                         const nlohmann::json& defaults);

// A member's id made usable as a file name: no folder separators, control characters or
// characters Windows refuses, not "." or "..", at most 200 bytes. Two ids whose names are the
// same up to ASCII case would overwrite each other on some systems; FileNameKey gives what must
// differ.
std::string MemberFileName(const std::string& id);
std::string FileNameKey(const std::string& fileName);

} // namespace orvex
