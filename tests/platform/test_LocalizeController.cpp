// The strings-file parser: entries, the three error lines and hostile bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/LocalizeController.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"

namespace {

using Table = LocalizeController::Table;
using Lines = std::vector<std::string>;

// bytes is a std::string and not a char pointer, so a case can hold NUL bytes.
struct ParseCase {
    const char* name;
    std::string bytes;
    Table expected;
    Lines logged;
};

std::string withNul() {
    // An array, so that sizeof knows the full length. Subtracting 1 drops only the terminator,
    // whereas building from a pointer would stop at the first NUL inside.
    static const char bytes[] = "\"K\" = \"V\0W\";\n\"A\0B\" = \"x\";";
    return std::string(bytes, sizeof bytes - 1);
}

const std::vector<ParseCase>& parseCases() {
    // A line with fewer than two quotes is skipped silently. Otherwise the parser looks behind the
    // key for the equals sign, then for a quoted value, then for the semicolon, and the first one
    // lacking decides the error. Each search starts behind the previous part, so "a=b" is a valid
    // key and the semicolon in "a;b" does not end the entry.
    static const std::vector<ParseCase> cases = {
        {"plain", "\"K\" = \"V\";", {{"K", "V"}}, {}},
        {"spaces and trailing text", "  \"K\"  =  \"V\"  ;  // note \"x\"", {{"K", "V"}}, {}},
        {"backslash n is a line feed", "\"LS_TITLE\" = \"A\\nB\";", {{"LS_TITLE", "A\nB"}}, {}},
        {"empty value", "\"K\" = \"\";", {{"K", ""}}, {}},
        {"equals sign inside the key", "\"a=b\" = \"c\";", {{"a=b", "c"}}, {}},
        {"lines without quotes are silent", "\n/* comment */\n// note\n   \n", {}, {}},
        {"one quote is silent", "\"K = V;", {}, {}},
        {"no equals sign", "\"K\" \"V\";", {}, {"ERR not exist [=] line[1]"}},
        {"no value", "\"K\" = ;", {}, {"ERR not exist data line[1]"}},
        {"unclosed value", "\"K\" = \"V;", {}, {"ERR not exist data line[1]"}},
        {"no semicolon", "\"K\" = \"V\"", {}, {"ERR not exist [;] line[1]"}},
        {"semicolon only inside the value", "\"K\" = \"a;b\"", {}, {"ERR not exist [;] line[1]"}},
        {"lines after a bad line are read",
         "\"A\" = \"1\";\n\"B\" = ;\n\"C\" = \"3\";",
         {{"A", "1"}, {"C", "3"}},
         {"ERR not exist data line[2]"}},
        {"the later key wins", "\"K\" = \"old\";\n\"K\" = \"new\";", {{"K", "new"}}, {}},
        {"CR LF line ends", "\"K\" = \"V\";\r\n\"L\" = \"W\";\r\n", {{"K", "V"}, {"L", "W"}}, {}},
        {"NUL bytes are ordinary bytes", withNul(), {{"K", std::string("V\0W", 3)}, {std::string("A\0B", 3), "x"}}, {}},
        {"invalid UTF-8 is kept as bytes", "\"K\xff\" = \"\xc3\x28\xe3\x81\";", {{"K\xff", "\xc3\x28\xe3\x81"}}, {}},
        {"line numbers count every line", "\n\n\n\"K\" = \"V\"", {}, {"ERR not exist [;] line[4]"}},
    };
    return cases;
}

TEST(LocalizeParse, TableOfLines) {
    for (const ParseCase& c : parseCases()) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Table table;
        const size_t entries = LocalizeController::parseStrings(c.bytes, table);
        EXPECT_EQ(table, c.expected);
        // Not an equality, because a repeated key can be read twice yet fills only one place in
        // the table.
        EXPECT_GE(entries, table.size());
        // Compared for good input as well, so an unexpected message fails the case.
        EXPECT_EQ(log.lines(), c.logged);
    }
}

// Ten megabytes in three shapes: many lines with some broken, one huge line of
// quotes, and a huge value. What parses is loaded and each broken line logged.
TEST(LocalizeParse, TenMegabytes) {
    const size_t kSize = 10u * 1024u * 1024u;

    std::string manyLines;
    size_t good = 0;
    size_t broken = 0;
    for (size_t i = 0; manyLines.size() < kSize; ++i) {
        if (i % 1000 == 999) {
            manyLines += "\"BAD" + std::to_string(i) + "\" = \"x\"\n";
            ++broken;
        } else {
            // Writes a backslash and an n into the data, which the parser turns into a line feed,
            // so K0 becomes V, a line feed and 0.
            manyLines += "\"K" + std::to_string(i) + "\" = \"V\\n" + std::to_string(i) + "\";\n";
            ++good;
        }
    }
    {
        LogCapture log;
        Table table;
        // The keys are all different, so the returned count and the table size must both equal the
        // number of good lines.
        EXPECT_EQ(LocalizeController::parseStrings(manyLines, table), good);
        EXPECT_EQ(table.size(), good);
        EXPECT_EQ(table["K0"], "V\n0");
        EXPECT_EQ(log.lines().size(), broken);
        EXPECT_EQ(log.lines().front(), "ERR not exist [;] line[1000]");
    }
    {
        LogCapture log;
        Table table;
        // The second quote already closes an empty key, and no equals sign follows in the rest of
        // the ten megabytes, so exactly one error is expected.
        EXPECT_EQ(LocalizeController::parseStrings(std::string(kSize, '"'), table), 0u);
        EXPECT_EQ(log.lines(), Lines{"ERR not exist [=] line[1]"});
    }
    {
        LogCapture log;
        Table table;
        const std::string bigValue(kSize, 'v');
        EXPECT_EQ(LocalizeController::parseStrings("\"BIG\" = \"" + bigValue + "\";", table), 1u);
        EXPECT_EQ(table["BIG"], bigValue);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST(LocalizeParse, ReplaceScansOnBehindEachInsert) {
    struct Case {
        std::string s, from, to, expected;
    };
    // Searching resumes behind the inserted text. With "a" replaced by "aa", "aaa" gives six
    // letters, while rescanning the insert would never finish. An empty search text changes
    // nothing, and the last case shows that a NUL can be searched for.
    const std::vector<Case> cases = {
        {"A\\nB\\nC", "\\n", "\n", "A\nB\nC"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"abc", "", "x", "abc"},
        {"abc", "abc", "", ""},
        {std::string("a\0b", 3), std::string("\0", 1), "-", "a-b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalizeController::replace(c.s, c.from, c.to), c.expected) << c.s;
    }
}

std::string readResource(const std::string& name) {
    return readWholeFile(std::string(PETA_RESOURCES_DIR) + "/" + name);
}

TEST(LocalizeParse, ShippedFilesHoldTheTitle) {
    for (const char* file : {"ja.lproj/Localizable.strings", "en.lproj/Localizable.strings"}) {
        SCOPED_TRACE(file);
        LogCapture log;
        Table table;
        LocalizeController::parseStrings(readResource(file), table);
        // operator[] adds an empty entry for an absent key, so a missing title and an empty one
        // fail alike.
        EXPECT_FALSE(table["LS_TITLE"].empty());
        EXPECT_TRUE(log.lines().empty());
    }
}

}  // namespace
