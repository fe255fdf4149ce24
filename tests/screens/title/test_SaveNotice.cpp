// The notice that progress cannot be saved: its text for every fault in both
// languages (every glyph in the font), folder names of any characters cut
// only between characters, shown on the title when the store cannot be
// opened, taken away by a tap that reaches nothing below it, shown once per
// run, and shown on the first menu screen after a save that fails during
// play. The same notice tells of a copy the store kept aside on opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

#include "ScreenHarness.h"
#include "desktop/host/DesktopHostPlatform.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "screens/SceneEtc.h"
#include "screens/SceneSetting.h"
#include "screens/SceneTitle.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "tests/store/TestVfs.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "widgets/SaveNotice.h"

namespace {

const eng::StoreFault kFaults[] = {eng::StoreFault::cannotOpen, eng::StoreFault::readOnly,
                                   eng::StoreFault::diskFull,   eng::StoreFault::notAFile,
                                   eng::StoreFault::damaged,    eng::StoreFault::writeFailed,
                                   eng::StoreFault::noHome};

SaveNotice* noticeOnScreen() {
    return ScreenHarness::find<SaveNotice>(eng::Director::getInstance()->getRunningScene());
}

// The game launched on dataDir and past its loading picture.
std::unique_ptr<GameHost> gameOnTheTitle(const std::string& dataDir, const char* lang) {
    GameHostConfig config;
    config.resourcesDir = PETA_RESOURCES_DIR;
    config.dataDir = dataDir;
    config.lang = lang;
    auto host = std::make_unique<GameHost>(config, makeDesktopHostPlatform(config.dataDir));
    host->launch();
    host->advanceSeconds(4.0);
    return host;
}

}  // namespace

TEST(SaveNotice, TextSaysThatWhyAndWhereInBothLanguages) {
    const std::string folder = "/home/player/.local/share/some/rather/long/folder/name/peta-relay";
    EXPECT_EQ(saveNoticeText(eng::StoreFault::none, folder, false), "");
    for (bool japanese : {false, true}) {
        std::vector<std::string> reasons;
        for (eng::StoreFault fault : kFaults) {
            const std::string text = saveNoticeText(fault, folder, japanese);
            SCOPED_TRACE(text);
            EXPECT_EQ(text.rfind(japanese ? "しんこうを セーブできません" : "PROGRESS CANNOT BE SAVED", 0), 0u);
            std::istringstream lines(text);
            std::string joined;
            for (std::string line; std::getline(lines, line);) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.rfind("/", 0) == 0 || (!joined.empty() && line.find('/') != std::string::npos)) {
                    EXPECT_LE(line.size(), 40u);
                    joined += line;
                }
            }
            EXPECT_EQ(joined, folder);
            reasons.push_back(text);
        }
        // Each fault says its own reason.
        for (size_t i = 0; i < reasons.size(); ++i) {
            for (size_t j = i + 1; j < reasons.size(); ++j) EXPECT_NE(reasons[i], reasons[j]);
        }
    }
    for (const char* lang : {"en", "ja"}) {
        ScreenHarness h(lang);
        eng::Scene* scene = eng::Scene::create();
        for (eng::StoreFault fault : kFaults) scene->addChild(SaveNotice::create(saveNoticeText(fault, folder, lang[0] == 'j')));
        h.show(scene);
        EXPECT_EQ(h.log().countContaining("has no glyph"), 0u) << lang;
    }
}

// Columns of the font a line takes: kana and kanji two, the rest one.
size_t columnsOf(const std::string& line) {
    size_t columns = 0;
    for (uint32_t c : eng::decodeUtf8(line)) columns += c >= 0x1100 ? 2 : 1;
    return columns;
}

// The lines of a notice text that hold part of `path`, joined back.
std::string pathLines(const std::string& text, const std::string& path, size_t& widest, bool& cutInside) {
    std::istringstream lines(text);
    std::string joined;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || path.find(line, joined.size()) != joined.size()) continue;
        joined += line;
        widest = std::max(widest, columnsOf(line));
        for (uint32_t c : eng::decodeUtf8(line)) cutInside = cutInside || c == 0xFFFD;
    }
    return joined;
}

TEST(SaveNotice, AFolderOfAnyCharactersIsCutBetweenCharacters) {
    const std::string folders[] = {
        "/home/プレイヤー/.local/share/ぺたくんの セーブデータ フォルダ/peta-relay",
        "/home/ｱｲｳｴｵ/ながい ながい ながい ながい ながい なまえ/x",
        "/a" + std::string(50, 'b') + "/c",
    };
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        size_t widest = 0;
        bool cutInside = false;
        EXPECT_EQ(pathLines(saveNoticeText(eng::StoreFault::readOnly, folder, false), folder, widest, cutInside), folder);
        EXPECT_FALSE(cutInside) << "a line ends inside a character";
        EXPECT_LE(widest, 40u);
    }
}

// A copy kept aside is told on the title in both languages, with where it is.
TEST(SaveNotice, TheTitleTellsWhereACopyOfTheSavesWasKept) {
    const std::string keptAt = "/home/player/.local/share/peta-relay/UserDefault.sqlite.damaged-20270102101010";
    for (eng::KeptCopy::What what : {eng::KeptCopy::What::damagedFile, eng::KeptCopy::What::foreignLog,
                                     eng::KeptCopy::What::damagedEntries}) {
        for (bool japanese : {false, true}) {
            const std::string text = storeNoticeText(eng::StoreFault::none, "/f", {{what, keptAt}}, japanese);
            size_t widest = 0;
            bool cutInside = false;
            EXPECT_EQ(pathLines(text, keptAt, widest, cutInside), keptAt) << text;
            EXPECT_EQ(text.find("Saves go to"), std::string::npos);
        }
    }
    for (const char* lang : {"en", "ja"}) {
        SCOPED_TRACE(lang);
        TempFolder folder;
        const std::string path = folder.file("UserDefault.sqlite");
        writeWholeFile(path, "not a store at all");
        LogCapture log;
        const std::unique_ptr<GameHost> game = gameOnTheTitle(folder.path(), lang);
        GameHost& host = *game;
        SaveNotice* notice = noticeOnScreen();
        ASSERT_NE(notice, nullptr);
        ASSERT_EQ(host.userDefaults().keptCopies().size(), 1u);
        const std::vector<std::string> texts = ScreenHarness::labelTexts(notice);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], storeNoticeText(eng::StoreFault::none, folder.path(), host.userDefaults().keptCopies(),
                                            lang[0] == 'j'));
        EXPECT_EQ(readWholeFile(host.userDefaults().keptCopies()[0].path), "not a store at all");
        EXPECT_EQ(log.countContaining("has no glyph"), 0u);
    }
}

TEST(SaveNotice, TitleShowsItWhenTheStoreCannotOpenUntilATapOncePerRun) {
    for (const char* lang : {"en", "ja"}) {
        SCOPED_TRACE(lang);
        TempFolder folder;
        const std::filesystem::path dataDir = folder.path();
        std::filesystem::create_directories(dataDir / "UserDefault.sqlite");  // a folder where the file goes
        LogCapture log;
        const std::unique_ptr<GameHost> game = gameOnTheTitle(dataDir.string(), lang);
        GameHost& host = *game;
        ASSERT_NE(ScreenHarness::find<SceneTitle>(eng::Director::getInstance()->getRunningScene()), nullptr);
        SaveNotice* notice = noticeOnScreen();
        ASSERT_NE(notice, nullptr);
        const std::vector<std::string> texts = ScreenHarness::labelTexts(notice);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], saveNoticeText(eng::StoreFault::notAFile, dataDir.string(), lang[0] == 'j'));

        // A tap on SETTING closes the notice and nothing else.
        host.tap(320, 480);
        host.advanceFrames(2);
        EXPECT_EQ(noticeOnScreen(), nullptr);
        EXPECT_EQ(ScreenHarness::find<SceneSetting>(eng::Director::getInstance()->getRunningScene()), nullptr);

        eng::Director::getInstance()->replaceScene(SceneTitle::createScene());
        host.advanceFrames(2);
        EXPECT_EQ(noticeOnScreen(), nullptr);
        EXPECT_EQ(log.countContaining("[SaveNotice]"), 1u);
    }
}

TEST(SaveNotice, ASaveThatFailsDuringPlayShowsOnTheNextMenuScreen) {
    testvfs::install();
    ScreenHarness h("en");
    h.show(SceneTitle::createScene());
    EXPECT_EQ(noticeOnScreen(), nullptr);
    h.show(SceneEtc::createScene());
    EXPECT_EQ(noticeOnScreen(), nullptr);

    savChoose(1);
    g_pApp->m_dtSav["COIN"] = "30";
    testvfs::failWrites(true);
    savCommit();
    EXPECT_FALSE(h.host().userDefaults().waitUntilWritten());
    testvfs::failWrites(false);

    h.show(SceneEtc::createScene());
    SaveNotice* notice = noticeOnScreen();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(ScreenHarness::hasLabel(notice, saveNoticeText(eng::StoreFault::diskFull,
                                                               std::filesystem::path(h.host().userDefaults().filePath())
                                                                   .parent_path()
                                                                   .string(),
                                                               false)));
    h.show(SceneEtc::createScene());
    EXPECT_EQ(noticeOnScreen(), nullptr);
    testvfs::reset();
}
