/*
 * Generates the fixture pictures on first use and gives each test a director and a renderer of its
 * own. A test builds a scene with runScene(), calls drawFrame() and then reads pixels through
 * pixelAt() or expectProbes(), which see the frame drawn last. Set-up points the new director at
 * the picture folder before the test body loads anything.
 */
#include "RenderFixture.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/FileUtils.h"

namespace golden {

namespace {

// y runs down here, so (25, 3) is in the top right quarter and green.
eng::Color4B quadrantColour(int x, int y) {
    const bool right = x >= 20;
    const bool bottom = y >= 10;
    if (!bottom) return right ? kGreen : kRed;
    return right ? kWhite : kBlue;
}

void makeFixtures(const std::string& dir) {
    std::filesystem::create_directories(dir);
    writeFixturePng(dir + "/quadrants.png", 40, 20, quadrantColour);
    writeFixturePng(dir + "/white.png", 16, 16, [](int, int) { return kWhite; });
    writeFixturePng(dir + "/colour.png", 16, 16, [](int, int) { return eng::Color4B(200, 100, 50, 255); });
    // Keep the signature and the size chunk of a real PNG (the first 33
    // bytes: the white picture's), drop the pixels.
    std::string bytes(33, '\0');
    {
        // Reads back the picture written above, so white.png has to come first. 33 bytes are the 8
        // of the signature and the 25 of the size chunk.
        std::ifstream in(dir + "/white.png", std::ios::binary);
        in.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
    }
    writeFixtureFile(dir + "/corrupt.png", bytes);
}

}  // namespace

const std::string& fixtureDir() {
    // A static local runs its initialiser once per process, however many tests ask.
    static const std::string dir = [] {
        const std::string d = std::string(PETA_GOLDEN_ACTUAL_DIR) + "/fixtures";
        makeFixtures(d);
        return d;
    }();
    return dir;
}

void RenderTest::SetUp() {
    // Drops whatever director an earlier test left, so no scene or cached texture carries over.
    eng::Director::destroyInstance();
    director_ = eng::Director::getInstance();
    director_->getFileUtils()->setResourceRoot(fixtureDir());
    renderer_ = desktop::SdlRenderer::createOffscreen();
    ASSERT_NE(renderer_, nullptr);
}

void RenderTest::TearDown() {
    renderer_.reset();
    eng::Director::destroyInstance();
}

eng::Scene* RenderTest::runScene() {
    eng::Scene* scene = eng::Scene::create();
    director_->runWithScene(scene);
    return scene;
}

void RenderTest::drawFrame() { director_->drawScene(*renderer_); }

eng::Color4B RenderTest::pixelAt(float x, float y) const {
    // Design y runs up and picture rows run down: y 832 is row 128. y has to be above 0, as 0
    // itself would give row 960, one past the last.
    return renderer_->getPixel(static_cast<int>(x), static_cast<int>(960.0f - y));
}

void RenderTest::expectProbes(const std::vector<Probe>& probes, int tolerance) const {
    for (const Probe& p : probes) {
        const eng::Color4B actual = pixelAt(p.x, p.y);
        // EXPECT rather than ASSERT, so one run reports all wrong probes.
        EXPECT_TRUE(near(actual, p.expected, tolerance))
            << p.what << " at (" << p.x << ", " << p.y << "): " << ::testing::PrintToString(actual) << ", expected "
            << ::testing::PrintToString(p.expected);
    }
}

}  // namespace golden
