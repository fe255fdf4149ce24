// The launch sequence through the headless host: the view, the display
// scale, the loading picture and its timer, and the lifecycle notifications.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/SceneLoading.h"
#include "desktop/host/DesktopHostPlatform.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/GameHost.h"
#include "store/GameApp.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

class LoadingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = eng::setLogSink([this](const std::string& line) { log_.push_back(line); });
        host_ = std::make_unique<GameHost>(GameHostConfig{PETA_RESOURCES_DIR, folder_.path(), "en", ""},
                                           makeDesktopHostPlatform(folder_.path()));
        host_->launch();
    }
    void TearDown() override {
        host_.reset();
        eng::setLogSink(previous_);
    }
    SceneLoading* loading() {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        if (!scene || scene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<SceneLoading*>(scene->getChildren().front());
    }
    bool logged(const std::string& prefix) const {
        for (const std::string& line : log_) {
            if (line.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }

    TempFolder folder_;
    std::vector<std::string> log_;
    eng::LogSink previous_;
    std::unique_ptr<GameHost> host_;
};

TEST_F(LoadingSceneTest, LaunchSetsTheViewAndShowsTheLoadingPicture) {
    eng::Director* director = eng::Director::getInstance();
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(director->getVisibleSize(), eng::Size(640, 960));
    EXPECT_EQ(host_->app().m_lWinW, 640);
    EXPECT_FLOAT_EQ(host_->app().m_fScale, 1.0f);

    SceneLoading* layer = loading();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* picture = dynamic_cast<eng::Sprite*>(layer->getChildren().front());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getLocalZOrder(), 1);
    // The centre of the 640 x 960 view.
    EXPECT_EQ(picture->getPosition(), eng::Vec2(320, 480));
    ASSERT_NE(picture->getTexture(), nullptr);
    EXPECT_EQ(picture->getTexture()->getContentSize(), eng::Size(640, 960));
    EXPECT_TRUE(logged("[AD] hide icons"));
    EXPECT_TRUE(logged("[ON ENTER]"));
}

TEST_F(LoadingSceneTest, TheTitleFollowsAfterThreeSecondsAndAHalfSecondFade) {
    SceneLoading* layer = loading();
    ASSERT_NE(layer, nullptr);
    eng::Director* director = eng::Director::getInstance();
    // One frame short of the timer: 3.0 s at 60 frames a second is 180 frames.
    host_->advanceFrames(179);
    EXPECT_TRUE(layer->isScheduled("updateStart"));
    EXPECT_FALSE(director->isTransitioning());
    host_->advanceFrame();  // 3.0 s: the fade to the title begins
    EXPECT_TRUE(director->isTransitioning());
    // During the fade the Director already names the incoming scene as the running one, so the
    // same pointer must still be there when the fade ends.
    eng::Scene* title = director->getRunningScene();
    ASSERT_EQ(title->getChildrenCount(), 1u);
    EXPECT_EQ(title->getChildren().front()->getClassName(), "SceneTitle");
    // Half a second is 30 frames; after 29 the fade must still be running.
    host_->advanceFrames(29);
    EXPECT_TRUE(director->isTransitioning());
    host_->advanceFrame();  // 3.5 s: the title is shown
    EXPECT_FALSE(director->isTransitioning());
    EXPECT_EQ(director->getRunningScene(), title);
}

TEST_F(LoadingSceneTest, BackgroundStopsTheLoopAndForegroundRestartsIt) {
    SceneLoading* layer = loading();
    ASSERT_NE(layer, nullptr);
    // 100 frames here and 80 after the return make the 180 the timer needs. The five seconds
    // between them would be 300 frames, enough to fire it if background time counted.
    host_->advanceFrames(100);
    host_->enterBackground();
    EXPECT_TRUE(logged("applicationDidEnterBackground: "));
    EXPECT_FALSE(eng::Director::getInstance()->isAnimating());
    host_->advanceSeconds(5.0);  // no ticks while in the background
    EXPECT_TRUE(layer->isScheduled("updateStart"));
    host_->enterForeground();
    EXPECT_TRUE(logged("applicationWillEnterForeground: "));
    host_->advanceFrames(80);
    // The timer is no longer scheduled once it has fired.
    EXPECT_FALSE(layer->isScheduled("updateStart"));
}

}  // namespace
