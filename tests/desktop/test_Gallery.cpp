// The development gallery builds from the real resources: walking heroes,
// every atlas frame with its name, and draws without trouble.
#include <memory>

#include "engine/assets/FileUtils.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefaults.h"
#include "gallery/SceneGallery.h"
#include "app/GameShell.h"
#include "tests/engine/EngineFixture.h"
#include "widgets/Chara.h"

namespace {

class GalleryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Director::getInstance()->getFileUtils()->addSearchPath(PETA_RESOURCES_DIR);
        store_ = eng::UserDefaults::open("");
        app_ = std::make_unique<GameShell>(*store_, audio_);
        app_->imgInit();
    }
    void TearDown() override {
        EngineTest::TearDown();
        app_.reset();
    }

    eng::RecordingAudioPlayer audio_;
    std::unique_ptr<eng::UserDefaults> store_;
    std::unique_ptr<GameShell> app_;
};

TEST_F(GalleryTest, ShowsWalkingHeroesAndEveryAtlasFrame) {
    const std::vector<std::string> names = SceneGallery::atlasFrameNames();
    ASSERT_FALSE(names.empty());
    SceneGallery* gallery = SceneGallery::create();
    scene()->addChild(gallery);

    int heroes = 0;
    for (eng::Node* child : gallery->getChildren()) {
        if (auto* hero = dynamic_cast<CharaYB*>(child)) {
            ++heroes;
            EXPECT_EQ(hero->getNumberOfRunningActions(), 1u);
        }
    }
    EXPECT_EQ(heroes, 4);

    ASSERT_NE(gallery->scroll_, nullptr);
    size_t frames = 0;
    std::vector<std::string> labelled;
    for (eng::Node* child : gallery->scroll_->getContainer()->getChildren()) {
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child)) {
            ++frames;
            EXPECT_GT(sprite->getContentSize().width, 0.0f) << sprite->getSpriteFrameName();
        }
        if (auto* label = dynamic_cast<eng::Label*>(child)) labelled.push_back(label->getString());
    }
    EXPECT_EQ(frames, names.size());
    EXPECT_EQ(labelled, names);

    tick(30);
    eng::NullRenderer renderer;
    scene()->visit(renderer, eng::AffineTransform::identity(), 255);
    EXPECT_GT(renderer.getTriangleCount(), 0u);
}

}  // namespace
