// Pictures a scene alone drew are freed once it has left, so a finished
// scene's images do not stay decoded for the rest of the run; pictures the
// scene now showing still draws are kept. The backend data stands for a
// decoded picture here: its release is what the renderer's freeing is.
#include <string>

#include "engine/assets/FileUtils.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {

class PictureReleaseTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Director::getInstance()->getFileUtils()->setResourceRoot(PETA_RESOURCES_DIR);
    }
    // A sprite of the file in the scene, its texture marked as decoded.
    Texture* showIn(Scene* where, const std::string& file, int& releases) {
        Sprite* sprite = Sprite::create(file);
        EXPECT_NE(sprite, nullptr) << file;
        if (!sprite) return nullptr;
        where->addChild(sprite);
        Texture* texture = sprite->getTexture();
        if (!texture->getBackendData()) texture->setBackendData(&releases, [](void* n) { ++*static_cast<int*>(n); });
        return texture;
    }

    // Counters of releases, kept by the fixture: the cache frees what is
    // still decoded when the engine is torn down, after the test body.
    int leftOnly = 0;
    int shared = 0;
    int releases = 0;
};

TEST_F(PictureReleaseTest, ALeftScenesOwnPicturesAreFreedAndSharedOnesKept) {
    Texture* splash = showIn(scene(), "Default@2x.png", leftOnly);
    Texture* card = showIn(scene(), "image/card/js_y_01.png", shared);
    Scene* next = Scene::create();
    showIn(next, "image/card/js_y_01.png", shared);

    Director::getInstance()->replaceScene(next);
    tick();
    EXPECT_EQ(leftOnly, 1);
    EXPECT_EQ(splash->getBackendData(), nullptr);
    EXPECT_EQ(shared, 0);
    EXPECT_NE(card->getBackendData(), nullptr);
    // The texture itself stays in the cache, to be decoded again if drawn.
    EXPECT_EQ(Director::getInstance()->getTextureCache()->addImage("Default@2x.png"), splash);
}

TEST_F(PictureReleaseTest, AFadeKeepsTheOldScenesPicturesUntilItEnds) {
    Texture* splash = showIn(scene(), "Default@2x.png", releases);
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, Scene::create()));
    tick(20);
    EXPECT_EQ(releases, 0) << "both scenes are drawn during the fade";
    tick(20);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(splash->getBackendData(), nullptr);
}

}  // namespace
