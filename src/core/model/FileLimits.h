#pragma once

#include <cstddef>

// The largest file of each kind the program reads. A reader passes its kind's bound to
// ReadFileBounded, so a device, a FIFO or a file that no valid one could be is refused before it
// is read instead of filling memory or never ending.
namespace orvex {

// A table picture is 64 x 64 pixels: at 32 bits per pixel that is 16 KiB of pixels; the largest
// bitmap header, a palette of 256 colours and an embedded colour profile fit in the rest.
inline constexpr std::size_t kMaxPictureFileBytes = 64 * 1024;

// A section library at capacity: the header text and table count; 20 table headers (kind, name,
// row and column counts, 22 column names); 20 data blocks of 100 rows (name and 22 values), each
// block with its picture length and a picture at its bound. The library format checks these
// figures against its own capacities.
inline constexpr std::size_t kLibraryTablesBound = 20;
inline constexpr std::size_t kLibraryRowsBound = 100;
inline constexpr std::size_t kLibraryColumnsBound = 22;
inline constexpr std::size_t kMaxLibraryFileBytes =
    26 + 1 + kLibraryTablesBound * (1 + 30 + 1 + 1 + kLibraryColumnsBound * 5) +
    kLibraryTablesBound * (kLibraryRowsBound * (20 + kLibraryColumnsBound * 8) + 8 + kMaxPictureFileBytes);

// The user's materials: the count and 50 bytes a material. The format sets no limit; 100 000
// materials is far beyond any list a person keeps, and the file stays under 5 MB.
inline constexpr std::size_t kMaxUserMaterials = 100000;
inline constexpr std::size_t kMaxMaterialFileBytes = 4 + 50 * kMaxUserMaterials;

// A section table text file: the header and at most 100 sections, 18 fields a line. An exported
// value is at most 313 bytes (the largest double with two decimals), so an exported table stays
// under 600 KiB; the bound leaves room for a file edited by hand. The sources of the shipped
// library (list of tables, one text per table) are held to the same bound.
inline constexpr std::size_t kMaxTableTextFileBytes = 1024 * 1024;

// A job: some sixty keys with short values and two paths; a job written by hand or by a window is
// a few kilobytes, and the bound leaves room for any indentation.
inline constexpr std::size_t kMaxJobFileBytes = 1024 * 1024;

// A members spreadsheet for a batch: one line a member, a few hundred bytes each; room for some
// hundred thousand members.
inline constexpr std::size_t kMaxMembersFileBytes = 64 * 1024 * 1024;

} // namespace orvex
