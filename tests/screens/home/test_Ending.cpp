// The ending: entered past the last normal stage, the credits roll, the
// closing words rise and stop in their places, the buttons jump in, and
// HOME is the only way out.
#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "HomeHarness.h"
#include "desktop/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "gameplay/StageCatalogue.h"
#include "platform/AppPlatform.h"
#include "screens/Credits.h"
#include "screens/SceneEnding.h"
#include "store/GameApp.h"
#include "tests/platform/FakeBridge.h"

namespace {

size_t rollingLines() {
    std::list<std::string> lines;
    setCredit(lines);
    return lines.size() + 6;  // "CREDIT", 2 + 2 empty lines, the build line
}

eng::Label* onlyLabel(HomeHarness& h, const char* text) {
    const std::vector<eng::Label*> found = HomeHarness::labels(h.mainLayer(), text);
    return found.size() == 1 ? found.front() : nullptr;
}

TEST(Ending, FollowsTheLastNormalStage) {
    HomeHarness h;
    h.app().m_stgNo = 14;
    changeSceneGame(15);
    h.passFade();
    EXPECT_EQ(h.screenName(), "SceneEnding");
    EXPECT_EQ(h.value("ALLCLEA"), "1");
    EXPECT_EQ(h.app().m_stgNo, 1);
}

TEST(Ending, CreditsRollThenTheClosingWordsStopAndTheButtonsJumpIn) {
    HomeHarness h;
    h.show(SceneEnding::createScene());
    EXPECT_EQ(h.app().m_ssBgm, "sound/SHT_A05.m4a");
    const size_t n = rollingLines();
    eng::Label* thankYou = onlyLabel(h, "THANK YOU");
    eng::Label* forLabel = onlyLabel(h, "FOR");
    eng::Label* playing = onlyLabel(h, "PLAYING!!");
    ASSERT_TRUE(thankYou && forLabel && playing);
    ASSERT_NE(onlyLabel(h, "CREDIT"), nullptr);

    // The first line starts at once; the last one half a second per line later.
    h.seconds(0.5);
    EXPECT_GT(onlyLabel(h, "CREDIT")->getPositionY(), -90.0f);

    const double start = (n + 25) * 0.5;  // "THANK YOU" leaves the bottom edge
    h.seconds(start - 0.5 - 1.0 / 60);
    EXPECT_NEAR(thankYou->getPositionY(), -96.0f, 0.01f);
    std::vector<eng::MenuItem*> items;
    HomeHarness::collect(h.mainLayer(), items);
    EXPECT_TRUE(items.empty());

    h.seconds(768.0 / 60.0 + 2.0 / 60);  // its rise of 768 points, and a frame
    EXPECT_NEAR(thankYou->getPositionY(), 672.0f, 0.01f);
    EXPECT_NEAR(forLabel->getPositionY(), 672.0f - 60.0f, 0.01f);
    EXPECT_NEAR(playing->getPositionY(), 672.0f - 120.0f, 0.01f);
    EXPECT_EQ(forLabel->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(playing->getNumberOfRunningActions(), 0u);
    // The rolling credits are gone by now.
    EXPECT_EQ(onlyLabel(h, "CREDIT"), nullptr);

    HomeHarness::collect(h.mainLayer(), items);
    ASSERT_EQ(items.size(), 3u);
    h.seconds(1.2 + 0.5 + 0.1);
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_FLOAT_EQ(items[i]->getPositionY(), 110.0f) << i;
        EXPECT_FLOAT_EQ(items[i]->getPositionX(), 640.0f * (2 * i + 1) / 6.0f) << i;
    }
    EXPECT_EQ(HomeHarness::itemText(*items[2]), "MORE\r\nAPPS");

    // The back key does nothing here.
    h.host().keyRelease(eng::KeyCode::Back);
    EXPECT_FALSE(h.host().quitRequested());

    FakeBridge bridge;
    h.usePlatform(&bridge);
    h.tap(h.button("RATE"));
    h.tap(h.button("MORE\r\nAPPS"));
    EXPECT_EQ(h.played("sound/strike1.m4a"), 0u);
    h.tap(h.button("HOME"));
    h.restorePlatform();
    ASSERT_GE(bridge.calls.size(), 3u);
    EXPECT_EQ(bridge.calls[0], "jumpUrl(" + AppPlatform::getReviewUrl() + ")");
    EXPECT_EQ(bridge.calls[1], "jumpUrl(" + AppPlatform::getAllAppUrl() + ")");
    EXPECT_EQ(bridge.calls[2], "showAdInterstitial");
    EXPECT_EQ(h.played("sound/strike1.m4a"), 1u);
    EXPECT_EQ(h.screenName(), "SceneHome");
}

// The credits rise a point a frame: each line's glyphs, shadow and glow are
// composed into a picture once and copied as they rise, not drawn ten times
// a frame. A line entering needs its picture, and a line may round its glyph
// edges another way now and then as it goes, but most frames need none.
TEST(Ending, RisingCreditsReuseTheirKeptPictures) {
    HomeHarness h;
    h.show(SceneEnding::createScene());
    std::unique_ptr<desktop::SdlRenderer> renderer = desktop::SdlRenderer::createOffscreen(640, 960);
    ASSERT_NE(renderer, nullptr);
    h.seconds(10.0);
    eng::Director::getInstance()->drawScene(*renderer);
    const uint64_t first = renderer->getKeptPicturesMade();
    EXPECT_GT(first, 10u) << "the lines on the screen keep their pictures";
    constexpr int kFrames = 120;
    for (int i = 0; i < kFrames; ++i) {
        h.frames(1);
        eng::Director::getInstance()->drawScene(*renderer);
    }
    const uint64_t made = renderer->getKeptPicturesMade() - first;
    // Composed anew each frame, it would be every line on the screen times
    // the frames; lines entering and roundings changing come to far less.
    EXPECT_LT(made, static_cast<uint64_t>(kFrames) / 2) << made << " new pictures, " << first << " at first";
}

}  // namespace
