// The character atlas: the frame-origin table from each frame-list format,
// what a bad entry leaves out, and the real atlas with every frame the
// screens ask for.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/assets/FileUtils.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/store/UserDefaults.h"
#include "app/GameShell.h"

namespace {

class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = eng::UserDefaults::open("");
        app_ = std::make_unique<GameShell>(*store_, audio_);
    }
    void TearDown() override {
        eng::Director::destroyInstance();
        app_.reset();
    }
    std::map<std::string, eng::Vec2> load(const std::string& file) {
        eng::Director::getInstance()->getFileUtils()->setResourceRoot(PETA_TEST_DATA_DIR "/app");
        app_->imgDataLoad(file);
        return app_->m_mapImgPos;
    }

    std::unique_ptr<eng::UserDefaults> store_;
    eng::RecordingAudioPlayer audio_;
    std::unique_ptr<GameShell> app_;
};

struct FormatCase {
    const char* file;
    std::map<std::string, eng::Vec2> expected;
};

TEST_F(AtlasTest, EachFormatTakesItsOriginAndSkipsBadEntries) {
    const FormatCase cases[] = {
        {"frames_format2.plist", {{"etc/lock.png", {130, 64}}}},  // bad rect and missing key skipped
        {"frames_format0.plist", {{"a.png", {7, 9}}}},              // no metadata: format 0
        {"frames_format3.plist", {{"b.png", {40, 50}}}},            // textureRect; offset unused
        {"frames_format7.plist", {}},                               // unknown format: nothing
        {"missing.plist", {}},
    };
    for (const FormatCase& c : cases) {
        // A name left over from the case before would spoil the exact comparison, above all where
        // an empty map is expected.
        app_->m_mapImgPos.clear();
        EXPECT_EQ(load(c.file), c.expected) << c.file;
    }
}

TEST_F(AtlasTest, AMissingNameReadsAsTheOriginAndIsAdded) {
    load("frames_format2.plist");
    // operator[] inserts a default value for an unknown name, so a miss looks the same as a frame
    // at (0, 0) and the name counts as present afterwards.
    EXPECT_EQ(app_->m_mapImgPos["no/such.png"], eng::Vec2(0, 0));
    EXPECT_EQ(app_->m_mapImgPos.count("no/such.png"), 1u);
}

TEST_F(AtlasTest, TheGamesAtlasHasEveryFrameTheScreensUse) {
    eng::Director::getInstance()->getFileUtils()->setResourceRoot(PETA_RESOURCES_DIR);
    app_->imgInit();
    const char* const names[] = {
        "chara/hero_yellow.png", "etc/menu_base_0.png", "etc/menu_base_1.png", "etc/menu_frame.png",
        "etc/blank.png", "etc/arrow_f_0.png", "etc/arrow_f_1.png", "etc/arrow_fl_0.png", "etc/arrow_fl_1.png",
        "etc/arrow_fr_0.png", "etc/arrow_fr_1.png", "etc/arrow_b_0.png", "etc/arrow_b_1.png",
        "etc/arrow_bl_0.png", "etc/arrow_bl_1.png", "etc/arrow_br_0.png", "etc/arrow_br_1.png",
        "etc/pause_120x120.png", "etc/red_button_0.png", "etc/red_button_1.png", "etc/bg_header_16.png",
        "etc/bg_footer_16.png", "etc/msg_find.png", "etc/msg_catch.png", "etc/msg_release.png",
        "item/sticon3b-3.png", "etc/pedestal.png", "etc/rock_big.png", "item/sticon4e-2.png", "item/i_gld.png",
        "etc/lock.png", "etc/new.png", "etc/mark_b_rs.png", "etc/mark_d_rs.png", "etc/mark_r_rs.png",
        "etc/mark_y_rs.png", "etc/coin_050.png", "etc/coin_100.png", "etc/coin_150.png", "etc/coin_200.png",
        "etc/coin_250.png", "etc/coin_300.png", "etc/Twitter_logo_blue.png", "fsm/broken_pillar.png",
        "fsm/broken_pillar_moss.png", "fsm/rubble_small.png", "fsm/rubble_big.png"};
    eng::SpriteFrameCache* cache = eng::Director::getInstance()->getSpriteFrameCache();
    for (const char* name : names) {
        eng::SpriteFrame* frame = cache->getSpriteFrameByName(name);
        ASSERT_NE(frame, nullptr) << name;
        // The count has to come before the operator[] on the next line, which would add a missing
        // name and so make the count 1.
        EXPECT_EQ(app_->m_mapImgPos.count(name), 1u) << name;
        EXPECT_EQ(app_->m_mapImgPos[name], frame->getRect().origin) << name;
    }
    // The table holds origins only, so the size has to be read from the cached frame.
    const eng::Rect hero = cache->getSpriteFrameByName("chara/hero_yellow.png")->getRect();
    EXPECT_EQ(hero.size, eng::Size(96, 192));
}

}  // namespace
