// The card-stage master: the line format of "js.strings", loading the file
// through the engine's file utilities, the game's own master file, and the
// class table.
#include "store/JsMaster.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/assets/FileUtils.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/scene/Director.h"
#include "engine/store/UserDefaults.h"
#include "tests/support/SilentGameApp.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(JsMasterParse, LineFormat) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<Js> records;  // the master afterwards, in id order
    } cases[] = {
        {"four columns", "js01\tB\tN+\tThe First\n", {{"js01", "B", "N+", "The First"}}},
        {"comment lines and empty lines", "# id type class name\n\n\njs01\tR\tS\tRed\n", {{"js01", "R", "S", "Red"}}},
        {"a remark after the record", "js01\tY\tR\tYellow Bird # a remark\n", {{"js01", "Y", "R", "Yellow Bird "}}},
        {"the later of two ids wins", "js01\tB\tN\tOld\njs01\tD\tS+\tNew\n", {{"js01", "D", "S+", "New"}}},
        {"no LF after the last line", "js02\tB\tN\tTwo\njs01\tB\tN\tOne", {{"js01", "B", "N", "One"}, {"js02", "B", "N", "Two"}}},
        {"columns are verbatim", "js01\tB \tN\t Spaced \r\n", {{"js01", "B ", "N", " Spaced \r"}}},
        {"extra columns are not part of the name", "js01\tB\tN\tName\textra\n", {{"js01", "B", "N", "Name"}}},
        {"a short line keeps the columns before its last tab", "js01\tB\tN\n", {{"js01", "B", "", ""}}},
        {"no tab, no record", "js01\n", {}},
        {"an empty id, no record", "\tB\tN\tNobody\n", {}},
        {"a commented-out record", "#js01\tB\tN\tGone\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, Js> master;
        jsMasterParse(c.text, master);
        ASSERT_EQ(master.size(), c.records.size());
        auto it = master.begin();
        for (const Js& expected : c.records) {
            EXPECT_EQ(it->first, expected.id);
            EXPECT_EQ(it->second.id, expected.id);
            EXPECT_EQ(it->second.type, expected.type);
            EXPECT_EQ(it->second.cls, expected.cls);
            EXPECT_EQ(it->second.name, expected.name);
            ++it;
        }
    }
}

TEST(JsMasterParse, IdsThatAreNotPlainNamesAreSkippedWithOneLogLine) {
    // Ids become file names and store keys: letters, digits, "_" and "-" only.
    const std::string text =
        "../../../../outside/x\tB\tN\tOutside\n"
        " js01 \tB\tN\tSpaced\n"
        "js/02\tB\tN\tSlash\n"
        "js:03\tB\tN\tColon\n"
        "js_04-b\tB\tN\tKept\n"
        "\tB\tN\tNobody\n";
    LogCapture log;
    std::map<std::string, Js> master;
    jsMasterParse(text, master);
    ASSERT_EQ(master.size(), 1u);
    EXPECT_EQ(master.begin()->first, "js_04-b");
    EXPECT_EQ(log.countContaining("skipped"), 4u);
    for (int line = 1; line <= 4; ++line) {
        EXPECT_EQ(log.countContaining("line[" + std::to_string(line) + "] skipped"), 1u) << line;
    }
}

TEST(JsMasterClasses, CoinsAndBadges) {
    struct Case {
        const char* cls;
        int32_t coins;
        const char* badge;
    } cases[] = {
        {"N", 50, "etc/coin_050.png"},  {"N+", 100, "etc/coin_100.png"}, {"R", 150, "etc/coin_150.png"},
        {"R+", 200, "etc/coin_200.png"}, {"S", 250, "etc/coin_250.png"},  {"S+", 300, "etc/coin_300.png"},
        {"X", 0, "etc/coin_050.png"},    {"n", 0, "etc/coin_050.png"},    {"", 0, "etc/coin_050.png"},
        {"S+ ", 0, "etc/coin_050.png"},  {nullptr, 0, "etc/coin_050.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getCoinByClass(c.cls), c.coins) << (c.cls ? c.cls : "null");
        EXPECT_EQ(getCoinSpByClass(c.cls), c.badge) << (c.cls ? c.cls : "null");
    }
}

class JsMasterLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = eng::UserDefaults::open("");
        app_ = std::make_unique<SilentGameApp>(*store_, audio_);
    }
    void TearDown() override {
        app_.reset();
        eng::Director::destroyInstance();
    }
    void useResources(const std::string& dir) {
        eng::Director::getInstance()->getFileUtils()->setResourceRoot(dir);
    }

    std::unique_ptr<eng::UserDefaults> store_;
    eng::RecordingAudioPlayer audio_;
    std::unique_ptr<GameApp> app_;
};

TEST_F(JsMasterLoadTest, TheGamesMasterHasSixStagesOfEveryClassInEachGroup) {
    useResources(PETA_RESOURCES_DIR);
    loadMasterJs();
    ASSERT_EQ(app_->m_jsMaster.size(), 24u);
    std::map<std::string, std::set<std::string>> classesByGroup;
    std::set<std::string> names;
    for (const auto& entry : app_->m_jsMaster) {
        const Js& js = entry.second;
        EXPECT_EQ(entry.first, js.id);
        EXPECT_GT(getCoinByClass(js.cls.c_str()), 0) << js.id;
        EXPECT_FALSE(js.name.empty()) << js.id;
        classesByGroup[js.type].insert(js.cls);
        names.insert(js.name);
    }
    EXPECT_EQ(names.size(), 24u);
    const std::set<std::string> allClasses = {"N", "N+", "R", "R+", "S", "S+"};
    ASSERT_EQ(classesByGroup.size(), 4u);
    for (const char* group : {"B", "R", "Y", "D"}) EXPECT_EQ(classesByGroup[group], allClasses) << group;
}

TEST_F(JsMasterLoadTest, AMissingFileLeavesTheMasterAsItWas) {
    TempFolder empty;
    useResources(empty.path());
    app_->m_jsMaster["js_kept"].id = "js_kept";
    loadMasterJs();
    ASSERT_EQ(app_->m_jsMaster.size(), 1u);

    // Loading adds to the master and replaces entries of the same id.
    writeWholeFile(empty.file("js.strings"), "js_kept\tR\tS\tKept\njs_new\tB\tN\tNew\n");
    loadMasterJs();
    ASSERT_EQ(app_->m_jsMaster.size(), 2u);
    EXPECT_EQ(app_->m_jsMaster["js_kept"].name, "Kept");
}

}  // namespace
