// Every file is read through ReadFileBounded: what is not a regular file, or is larger than any
// valid file of its kind, is refused before it is read. The test has a timeout: a reader that
// waits on a FIFO or reads /dev/zero without end makes it fail instead of hanging.

#include "support/FileFixtures.h"

#include "library/LibrarySources.h"
#include "library/MaterialLib.h"
#include "library/ProfileLibFile.h"
#include "model/BoundedRead.h"
#include "model/Errors.h"
#include "model/FileLimits.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace orvex {
namespace {

using test::TempDir;
using test::WriteFile;

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FileError& e) {
        return e.what();
    }
    return "(no error)";
}

std::string TooLarge(const std::string& path, const std::string& what, std::size_t bound) {
    return "cannot read " + path + ": it is " + std::to_string(bound + 1) + " bytes and a " + what +
           " file is at most " + std::to_string(bound) + " bytes";
}

TEST(ReadFileBoundedTest, RefusesWhatIsNotARegularFileOrTooLarge) {
    TempDir dir;
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    WriteFile(dir.File("over"), std::string(11, 'x'));
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {fifo, "cannot open " + fifo + ": it is a FIFO, not a regular file"},
        {dir.Path(), "cannot open " + dir.Path() + ": Is a directory"},
        {"/dev/zero", "cannot open /dev/zero: it is a character device, not a regular file"},
        {dir.File("over"), TooLarge(dir.File("over"), "job", 10)},
        {dir.File("missing"), "cannot open " + dir.File("missing") + ": No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ErrorOf([&] { ReadFileBounded(c.path, 10, "job"); }), c.message);
    }
}

TEST(ReadFileBoundedTest, ReadsAFileOfExactlyTheBound) {
    TempDir dir;
    const std::string bytes = "0123456789";
    WriteFile(dir.File("full"), bytes);
    EXPECT_EQ(ReadFileBounded(dir.File("full"), bytes.size(), "job"), bytes);
    WriteFile(dir.File("empty"), "");
    EXPECT_EQ(ReadFileBounded(dir.File("empty"), 0, "job"), "");
}

// Each reader with its own bound: a file one byte over it, and a device that never ends.
TEST(ReadFileBoundedTest, EveryReaderHoldsItsBound) {
    TempDir dir;
    const std::string library = dir.File("over.opr");
    WriteFile(library, std::string(kMaxLibraryFileBytes + 1, '\0'));
    const std::string materials = dir.File("over.oum");
    WriteFile(materials, std::string(kMaxMaterialFileBytes + 1, '\0'));
    const std::string sources = dir.File("sources");
    WriteFile(sources + "/library.tsv", "pkI\tT\ttables/T.tsv\tT.bmp\n");
    WriteFile(sources + "/tables/T.tsv", "NAME\td\nA\t1\n");
    WriteFile(sources + "/T.bmp", std::string(kMaxPictureFileBytes + 1, 'B'));
    const std::string manifest = dir.File("big/library.tsv");
    WriteFile(manifest, std::string(kMaxTableTextFileBytes + 1, '#'));

    const struct {
        const char* name;
        std::function<void()> read;
        std::string message;
    } cases[] = {
        {"library over its bound",
         [&] {
             TProfileLib lib;
             lib.FileName = library;
             LoadProfileLib(lib);
         },
         TooLarge(library, "section library", kMaxLibraryFileBytes)},
        {"library from a device",
         [] {
             TProfileLib lib;
             lib.FileName = "/dev/zero";
             LoadProfileLib(lib);
         },
         "cannot open /dev/zero: it is a character device, not a regular file"},
        {"materials over their bound",
         [&] {
             MaterialList list;
             LoadMaterials(list, materials);
         },
         TooLarge(materials, "material", kMaxMaterialFileBytes)},
        {"materials from a device",
         [] {
             MaterialList list;
             LoadMaterials(list, "/dev/zero");
         },
         "cannot open /dev/zero: it is a character device, not a regular file"},
        {"library source picture over its bound", [&] { BuildLibraryFromSources(sources); },
         sources + "/library.tsv:1: " + TooLarge(sources + "/T.bmp", "table picture", kMaxPictureFileBytes)},
        {"library source list over its bound", [&] { BuildLibraryFromSources(dir.File("big")); },
         TooLarge(manifest, "library source", kMaxTableTextFileBytes)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf(c.read), c.message);
    }
}

// The bound of a library holds a picture at its own bound; one byte more is refused on saving and
// on reading.
TEST(ReadFileBoundedTest, LibraryPictureBound) {
    TProfileLib lib;
    lib.TableCount = 1;
    lib.Tables[0].TableName = "T";
    lib.Tables[0].Picture = std::make_shared<const std::vector<std::uint8_t>>(kMaxPictureFileBytes, 1);
    std::string bytes = SerializeProfileLib(lib);
    TProfileLib read;
    ParseProfileLib(bytes, "full.opr", read);
    EXPECT_EQ(read.Tables[0].Picture->size(), kMaxPictureFileBytes);

    // The picture length sits after the header text, the table count and the table's header.
    const std::size_t lengthAt = kProfileLibHeader.size() + 1 + 1 + 30 + 1 + 1;
    bytes[lengthAt] = 1; // 65536 + 1
    bytes.push_back('\1');
    EXPECT_EQ(ErrorOf([&] { ParseProfileLib(bytes, "over.opr", read); }),
              "damaged section library over.opr: the picture of table 0 is 65537 bytes long; a table "
              "picture is at most 65536 bytes");

    lib.Tables[0].Picture = std::make_shared<const std::vector<std::uint8_t>>(kMaxPictureFileBytes + 1, 1);
    EXPECT_EQ(ErrorOf([&] { SerializeProfileLib(lib); }),
              "the picture of table \"T\" is 65537 bytes; a table picture is at most 65536 bytes");
}

} // namespace
} // namespace orvex
