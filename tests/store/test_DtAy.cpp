// Record arrays (their stored text and how lines are read back) and the hex
// text encoding that keeps any byte out of the tab- and line-separated form.
#include "store/DtAy.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// An entry is one string of key, tab and value. Copying the entries into a vector lets tests
// compare them with literal lists, order included.
std::vector<std::string> entriesOf(const DtAyElm& record) {
    return std::vector<std::string>(record.m_listEntry.begin(), record.m_listEntry.end());
}

// The store is declared last because opening it needs the path, and so it is also destroyed before
// the folder is removed.
class DtAyTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string path = folder.file("UserDefault.sqlite");
    std::unique_ptr<eng::UserDefaults> store = eng::UserDefaults::open(path);
};

}  // namespace

// Each byte becomes two digits and "00" closes the text, so even an empty value has a non-empty
// encoding. The last input is built with an explicit length because it starts with a zero byte, at
// which a plain C string would end.
TEST(HexText, EncodesEveryByteUpperCaseWithClosingZero) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "00"},
        {"abc", "61626300"},
        {"120", "31323000"},
        {std::string("\x00\xff\t\n\x7f", 5), "00FF090A7F00"},
    };
    for (const auto& [in, hex] : cases) {
        EXPECT_EQ(encSs(in), hex);
    }
}

// Digits are taken in pairs. In "616z62" the pair 61 gives "a", the pair 6z is bad and ends
// decoding, and 62 is not reached. What was decoded up to that point is kept.
TEST(HexText, DecodingStopsAtFirstBadCharacterOrZeroByte) {
    const std::pair<std::string, std::string> cases[] = {
        {"00", ""},
        {"", ""},
        {"6162", "ab"},      // no closing "00"
        {"616z62", "a"},     // bad character ends decoding
        {"616", "a"},        // odd trailing character dropped
        {"6a6B00", "jk"},    // either case
        {"61006200", "a"},   // text ends at the first zero byte
        {"zz", ""},
        {"0A0D0900", "\n\r\t"},
    };
    for (const auto& [hex, out] : cases) {
        EXPECT_EQ(decSs(hex), out) << hex;
    }
}

// The loop starts at 1 because decoding ends at a zero byte, so a text containing one would not
// come back whole.
TEST(HexText, RoundTripsEveryNonZeroByte) {
    std::string bytes;
    for (int b = 1; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    EXPECT_EQ(decSs(encSs(bytes)), bytes);
}

// str2dat adds behind the bytes already present, here the 7, and a null input adds nothing.
// dat2str replaces its output instead: "junk" is gone, and no data gives just the closing zero.
TEST(HexText, Str2DatAppendsAndIgnoresNull) {
    std::vector<unsigned char> out = {7};
    DtAyElm::str2dat("0aFF", out);
    EXPECT_EQ(out, (std::vector<unsigned char>{7, 0x0a, 0xff}));
    DtAyElm::str2dat(nullptr, out);
    EXPECT_EQ(out.size(), 3u);

    std::string hex = "junk";
    DtAyElm::dat2str(nullptr, 0, hex);
    EXPECT_EQ(hex, "00");
}

// addSs appends even when the key exists already, and getSs returns the first match. When the key
// is absent the output is left alone, so a caller who presets it can tell a missing key from one
// with an empty value.
TEST(DtAyElm, EntriesKeepOrderAndFirstMatchWins) {
    DtAyElm record;
    record.addSs("ID", "SAV_000");
    record.addSs("NM", "");
    record.addSs("ID", "second");
    EXPECT_EQ(entriesOf(record), (std::vector<std::string>{"ID\tSAV_000", "NM\t", "ID\tsecond"}));

    std::string out = "unchanged";
    record.getSs("ID", out);
    EXPECT_EQ(out, "SAV_000");
    record.getSs("NM", out);
    EXPECT_EQ(out, "");
    out = "unchanged";
    record.getSs("I", out);  // a prefix of a key is not that key
    record.getSs("MISSING", out);
    EXPECT_EQ(out, "unchanged");

    record.init();
    EXPECT_TRUE(record.m_listEntry.empty());
}

// Both outputs keep their old contents when there is no tab. Otherwise the first tab is the
// separator and later ones belong to the value.
TEST(DtAyElm, GetKeyAndDatSplitsAtFirstTab) {
    std::string key = "k0", value = "v0";
    EXPECT_FALSE(DtAyElm::getKeyAndDat("no tab", key, value));
    EXPECT_EQ(key, "k0");
    EXPECT_EQ(value, "v0");
    EXPECT_TRUE(DtAyElm::getKeyAndDat("k\tv\tw", key, value));
    EXPECT_EQ(key, "k");
    EXPECT_EQ(value, "v\tw");
}

// A refused name leaves the array bound to the last good one.
TEST_F(DtAyTest, InitRefusesEmptyNamesAndKeepsThePreviousOne) {
    DtAy array(*store);
    EXPECT_EQ(array.name(), "");
    EXPECT_TRUE(array.init("DT_AY_SVLIST"));
    EXPECT_FALSE(array.init(""));
    EXPECT_FALSE(array.init(nullptr));
    EXPECT_EQ(array.name(), "DT_AY_SVLIST");
}

// addSs stores values as given, so the caller encodes them: the plain ID goes in directly, while
// "120" goes through encSs and is stored as 31323000. The inner scope ends the first array before
// its store is closed.
TEST_F(DtAyTest, SavedRecordsHaveTheExactStoredTextAndLoadBack) {
    std::list<DtAyElm> records(2);
    records.front().addSs("ID", "");
    records.front().addSs("NM", encSs(""));
    records.back().addSs("ID", "SAV_001");
    records.back().addSs("CN", encSs("120"));
    {
        DtAy array(*store);
        array.init("DT_AY_SVLIST");
        EXPECT_TRUE(array.save(records));
    }
    store.reset();
    store = eng::UserDefaults::open(path);
    EXPECT_EQ(store->getStringForKey("DT_AY_SVLIST"),
              "ID\t\tNM\t00\nID\tSAV_001\tCN\t31323000\n");

    DtAy array(*store);
    array.init("DT_AY_SVLIST");
    // The list starts with three records, so a size of two after loading shows that load replaces
    // the contents instead of appending.
    std::list<DtAyElm> loaded(3);
    EXPECT_TRUE(array.load(loaded));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(entriesOf(loaded.front()), entriesOf(records.front()));
    EXPECT_EQ(entriesOf(loaded.back()), entriesOf(records.back()));
}

// An empty list overwrites the old text, and loading empty text clears the record that was already
// in the list.
TEST_F(DtAyTest, EmptyArrayIsStoredAsEmptyText) {
    store->setStringForKey("ARR", "old\tline\n");
    DtAy array(*store);
    array.init("ARR");
    std::list<DtAyElm> none;
    array.save(none);
    EXPECT_EQ(store->getStringForKey("ARR"), "");
    std::list<DtAyElm> loaded(1);
    array.load(loaded);
    EXPECT_TRUE(loaded.empty());
}

// The tab-separated fields of a line are read as key, value, key, value. In "ID\t\tNM\t00" the
// empty field between two tabs is ID's value. A last key without a value is dropped, so
// "k1\tv1\tk2" keeps one pair, and a line that yields no pair gives no record.
TEST_F(DtAyTest, LoadReadsPairsLineByLine) {
    struct Case {
        const char* name;
        std::string stored;
        std::vector<std::vector<std::string>> records;
    };
    const std::vector<Case> cases = {
        {"empty values", "ID\t\tNM\t00\n", {{"ID\t", "NM\t00"}}},
        {"last line without LF", "a\t1\nb\t2", {{"a\t1"}, {"b\t2"}}},
        {"single pair is a record", "k\tv\n", {{"k\tv"}}},
        {"key without value dropped", "k1\tv1\tk2\n", {{"k1\tv1"}}},
        {"lines without tab give no record", "plain\n\n\nk\tv\n\n", {{"k\tv"}}},
        {"trailing tab after a value", "k\tv\t\n", {{"k\tv"}}},
        {"nothing stored", "", {}},
    };
    DtAy array(*store);
    array.init("ARR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->setStringForKey("ARR", c.stored);
        std::list<DtAyElm> loaded;
        array.load(loaded);
        std::vector<std::vector<std::string>> got;
        for (const DtAyElm& record : loaded) {
            got.push_back(entriesOf(record));
        }
        EXPECT_EQ(got, c.records);
    }
}
