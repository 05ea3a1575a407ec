// The low-level rules every reader shares: reading UTF-8, reading a number from text, and the form
// in which a file keeps a name.

#include "library/MaterialLib.h"
#include "model/Cp1256.h"
#include "model/Errors.h"
#include "model/Units.h"
#include "model/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace orvex;

namespace {

// Rows marked * are where the program's readers once disagreed.
struct Utf8Case {
    const char* name;
    std::string bytes;
    std::optional<char32_t> first; // the first code point, or nothing when the first byte is a fault
    std::size_t characters;        // CharacterCount: a faulty byte counts as one
};

const Utf8Case kUtf8Cases[] = {
    {"ASCII", "A", U'A', 1},
    {"two bytes", "\xD9\x8A", U'\u064A', 1},
    {"three bytes", "\xE2\x82\xAC", U'\u20AC', 1},
    {"last code point", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 1},
    {"overlong two bytes*", "\xC1\x81", std::nullopt, 2},
    {"overlong NUL*", "\xC0\x80", std::nullopt, 2},
    {"overlong three bytes*", "\xE0\x80\xAF", std::nullopt, 3},
    {"overlong four bytes*", "\xF0\x82\x82\xAC", std::nullopt, 4},
    {"surrogate*", "\xED\xA0\x80", std::nullopt, 3},
    {"beyond U+10FFFF*", "\xF4\x90\x80\x80", std::nullopt, 4},
    {"lead byte beyond F4*", "\xF5\x80\x80\x80", std::nullopt, 4},
    {"cut short at the end*", "\xE2\x82", std::nullopt, 2},
    {"cut short by a letter*",
     "\xE2\x82"
     "A",
     std::nullopt, 3},
    {"stray continuation byte", "\x80", std::nullopt, 1},
};

TEST(Utf8Test, OnlyWellFormedSequencesDecode) {
    for (const Utf8Case& c : kUtf8Cases) {
        SCOPED_TRACE(c.name);
        std::size_t at = 0;
        EXPECT_EQ(DecodeUtf8(c.bytes, at), c.first);
        EXPECT_EQ(at, c.first ? c.bytes.size() : 1u) << "a fault moves one byte on";
        EXPECT_EQ(IsValidUtf8(c.bytes), c.first.has_value());
        EXPECT_EQ(CharacterCount(c.bytes), c.characters);
        // A text that is not well-formed has no Windows-1256 form, whatever its code points are.
        if (!c.first) {
            EXPECT_FALSE(Utf8ToCp1256(c.bytes));
        }
    }
}

TEST(Utf8Test, EncodingDecodesBack) {
    for (const char32_t c :
         {U'\0', U'\u007F', U'\u0080', U'\u07FF', U'\u0800', U'\uFFFF', U'\U00010000', U'\U0010FFFF'}) {
        std::string text;
        AppendUtf8(text, c);
        std::size_t at = 0;
        EXPECT_EQ(DecodeUtf8(text, at), c);
        EXPECT_EQ(at, text.size());
    }
}

// Every number read from text in the engine follows ParseNumber: a material cell refuses exactly
// what a typed box refuses.
TEST(NumberTextTest, MaterialCellsReadAsTypedNumbers) {
    struct Case {
        const char* text;
        std::optional<long double> value;
    };
    const Case cases[] = {
        {"2400", 2400},  {" 2.4e3\t", 2400}, {"+5", 5},     {".5", 0.5},   {"5.", 5},
        {"-0.1", -0.1L}, {"0x10", {}},       {"inf", {}},   {"nan", {}},   {"1,5", {}},
        {"", {}},        {"1e", {}},         {"12abc", {}}, {"1e999", {}}, {"\n7", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (!c.value) {
            EXPECT_THROW(ParseNumber(c.text), ConversionError);
            EXPECT_THROW(MaterialValue(c.text), ConversionError);
            continue;
        }
        EXPECT_EQ(ParseNumber(c.text), *c.value);
        EXPECT_EQ(MaterialValue(c.text), *c.value);
    }
    try {
        MaterialValue("0x10");
        ADD_FAILURE() << "read";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "\"0x10\" is not a valid material value");
    }
}

TEST(StoredNameTest, CutToCapacityThenCheckedForTheCodePage) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t capacity;
        std::optional<std::string> stored;
    };
    const Case cases[] = {
        {"fits", "IPE", 29, "IPE"},
        {"cut", "ABCDEF", 4, "ABCD"},
        {"Persian stand-in", "تیر", 29, "تير"},
        {"Persian digits", "۱۲", 29, "12"},
        {"no place in the code page", "A\u4E2D", 29, std::nullopt},
        // what is cut off is never stored, so it is not checked
        {"no place, but beyond the capacity", "ABCD\u4E2D", 4, "ABCD"},
        {"cut between Persian letters", "تیرآهن", 3, "تير"},
        {"not well-formed", "A\xC0\x80", 29, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StoredName(c.text, c.capacity), c.stored);
        const std::optional<std::string> bytes = StoredNameBytes(c.text, c.capacity);
        ASSERT_EQ(bytes.has_value(), c.stored.has_value());
        if (bytes) {
            EXPECT_EQ(Cp1256ToUtf8(*bytes), *c.stored);
        }
    }
}

// The material file keeps names by the same rule as the library: a long name is cut before it is
// checked, so a character past the 19th does not stop the save.
TEST(StoredNameTest, MaterialFileCutsBeforeChecking) {
    MaterialList list;
    list.Rows.push_back({std::string(19, 'S') + "\u4E2D", "1", "2", "3"});
    const std::string bytes = EncodeMaterialFile(list);
    EXPECT_EQ(bytes.substr(4, 20), "\x13" + std::string(19, 'S'));
    list.Rows[0].Name = "\u4E2D";
    EXPECT_THROW(EncodeMaterialFile(list), FileError);
}

} // namespace
