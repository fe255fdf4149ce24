#include "engine/assets/Plist.h"

#include <gtest/gtest.h>

#include <string>

#include "AssetTestData.h"

namespace {

using eng::PlistValue;

TEST(Plist, readsEveryValueType) {
    const PlistValue root = eng::loadPlist(assetData("frames_format2.plist"));
    ASSERT_TRUE(root.isDict());

    const PlistValue& frames = root["frames"];
    // An ASSERT, because begin() is dereferenced below and needs an entry.
    ASSERT_EQ(frames.asDict().size(), 2u);
    // Dictionaries walk in key order, whatever the order in the file.
    EXPECT_EQ(frames.asDict().begin()->first, "chara/hero_yellow.png");
    EXPECT_EQ(frames["etc/lock.png"]["frame"].asString(), "{{130,64},{24,30}}");
    EXPECT_EQ(frames["etc/lock.png"]["rotated"].getType(), PlistValue::Type::Bool);
    EXPECT_FALSE(frames["etc/lock.png"]["rotated"].asBool());
    EXPECT_TRUE(frames["chara/hero_yellow.png"]["rotated"].asBool());

    const PlistValue& meta = root["metadata"];
    EXPECT_EQ(meta["format"].getType(), PlistValue::Type::Integer);
    EXPECT_EQ(meta["format"].asInteger(), 2);
    EXPECT_DOUBLE_EQ(meta["scale"].asReal(), 1.5);
    // Reading a real as an integer drops the fraction, so 1.5 gives 1.
    EXPECT_EQ(meta["scale"].asInteger(), 1);
    EXPECT_EQ(meta["created"].getType(), PlistValue::Type::Date);
    EXPECT_EQ(meta["created"].asString(), "2015-04-01T09:30:00Z");
    EXPECT_EQ(meta["checksum"].getType(), PlistValue::Type::Data);
    // asString gives the base64 text as it stands in the file, not the decoded bytes.
    EXPECT_EQ(meta["checksum"].asString(), "AAEC");

    const PlistValue::Array& tags = meta["tags"].asArray();
    // Stops the test here if the array is shorter, since the indexing below would run past its
    // end.
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(tags[0].asString(), "atlas");
    EXPECT_EQ(tags[1].asInteger(), -7);
    EXPECT_TRUE(tags[2].isDict());
    EXPECT_TRUE(tags[2].asDict().empty());
}

TEST(Plist, missingEntriesAndOtherTypesReadAsEmpty) {
    const PlistValue root = eng::loadPlist(assetData("frames_format0.plist"));
    ASSERT_TRUE(root.isDict());
    EXPECT_EQ(root.find("metadata"), nullptr);
    // The first lookup finds no "metadata" and gives an empty value, and the second looks inside
    // that. Only find tells a missing key apart, by returning null.
    EXPECT_TRUE(root["metadata"]["format"].isNone());
    EXPECT_EQ(root["metadata"]["format"].asInteger(), 0);
    const PlistValue& coin = root["frames"]["item/i_gld.png"];
    EXPECT_EQ(coin["x"].asReal(), 12.0);
    EXPECT_EQ(coin["y"].asInteger(), 34);
    // Asking a number for its dictionary gives an empty one instead of failing, and the same holds
    // for a dictionary asked for its array.
    EXPECT_TRUE(coin["x"].asDict().empty());
    EXPECT_TRUE(coin.asArray().empty());
    EXPECT_EQ(coin["x"].find("anything"), nullptr);
}

TEST(Plist, textConversionsAndDuplicateKeys) {
    // Spaces around a number are skipped, so " 12 " reads as 12, but the whole text must be a
    // number: "12abc" reads as 0, not 12. Of two equal keys the later value wins. Fractions are
    // cut toward zero, so -3.9 gives -3 rather than -4. An unknown element is dropped with its
    // key, and the pair after it must still line up.
    const PlistValue root = eng::loadPlist(toBytes(
        "<plist><dict>"
        "<key>n</key><string> 12 </string>"
        "<key>r</key><string>2.75</string>"
        "<key>bad</key><string>12abc</string>"
        "<key>dup</key><integer>1</integer><key>dup</key><integer>2</integer>"
        "<key>neg</key><real>-3.9</real>"
        "<key>unknown</key><widget/>"
        "<key>kept</key><true/>"
        "</dict></plist>"), "inline");
    EXPECT_EQ(root["n"].asInteger(), 12);
    EXPECT_EQ(root["r"].asInteger(), 2);
    EXPECT_DOUBLE_EQ(root["r"].asReal(), 2.75);
    EXPECT_EQ(root["bad"].asInteger(), 0);
    EXPECT_EQ(root["dup"].asInteger(), 2);
    EXPECT_EQ(root["neg"].asInteger(), -3);
    EXPECT_EQ(root.find("unknown"), nullptr);
    EXPECT_TRUE(root["kept"].asBool());
    EXPECT_EQ(root["kept"].asString(), "true");
}

// One rejected input. Both the name, passed to the loader as the source, and the reason must occur
// in the log line.
struct BadPlist {
    const char* name;
    std::string content;
    const char* reason;
};

TEST(Plist, badInputLoadsAsNothingWithOneLogLine) {
    // The 2000 nested arrays are closed properly, so the depth is the only thing wrong with this
    // input.
    std::string deep;
    for (int i = 0; i < 2000; ++i) deep += "<array>";
    for (int i = 0; i < 2000; ++i) deep += "</array>";
    const BadPlist cases[] = {
        {"empty.plist", "", "empty file"},
        {"text.plist", "frames = {}", "not XML"},
        {"broken.plist", "<plist><dict><key>a</key>", "not XML"},
        {"binary.plist", std::string("bplist00\xd1\x01\x02", 11), "binary plist"},
        {"other_root.plist", "<dict><key>a</key><true/></dict>", "root element is not <plist>"},
        {"hollow.plist", "<plist version=\"1.0\"> </plist>", "holds no value"},
        {"strange.plist", "<plist><widget/></plist>", "unknown value type"},
        {"deep.plist", "<plist>" + deep + "</plist>", "nested too deeply"},
    };
    for (const BadPlist& c : cases) {
        // A new capture for each case keeps the count of one from including lines of earlier
        // cases.
        LogCapture log;
        const PlistValue value = eng::loadPlist(toBytes(c.content), c.name);
        EXPECT_TRUE(value.isNone()) << c.name;
        ASSERT_EQ(log.lines().size(), 1u) << c.name;
        EXPECT_NE(log.lines()[0].find(c.name), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];
    }
}

TEST(Plist, missingFileLoadsAsNothingWithOneLogLine) {
    LogCapture log;
    const std::string path = assetData("no_such_frames.plist");
    EXPECT_TRUE(eng::loadPlist(path).isNone());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(path), std::string::npos);
    // Searching backward from position 0 can only match at the start, so this tests the prefix.
    EXPECT_EQ(log.lines()[0].rfind("loadPlist: ", 0), 0u) << log.lines()[0];
}

}  // namespace

#include "engine/assets/GeometryText.h"

namespace {

// The frame-list texts read through the plist reader parse as geometry.
TEST(Plist, frameListTextsParseAsGeometry) {
    const PlistValue two = eng::loadPlist(assetData("frames_format2.plist"));
    eng::Rect lock;
    ASSERT_TRUE(eng::parseRect(two["frames"]["etc/lock.png"]["frame"].asString(), lock));
    EXPECT_EQ(lock.origin, eng::Vec2(130, 64));

    // Format 3 names its entries textureRect and spriteOffset where format 2 has frame, but the
    // brace texts are parsed by the same functions.
    const PlistValue three = eng::loadPlist(assetData("frames_format3.plist"));
    EXPECT_EQ(three["metadata"]["format"].asInteger(), 3);
    const PlistValue& badge = three["frames"]["etc/new.png"];
    eng::Rect rect;
    eng::Vec2 offset;
    ASSERT_TRUE(eng::parseRect(badge["textureRect"].asString(), rect));
    ASSERT_TRUE(eng::parsePoint(badge["spriteOffset"].asString(), offset));
    EXPECT_EQ(rect, eng::Rect(40, 8, 20, 10));
    EXPECT_EQ(offset, eng::Vec2(-1.5f, 2));
}

}  // namespace
