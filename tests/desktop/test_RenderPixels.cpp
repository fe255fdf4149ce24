// Engine scenes drawn by the offscreen SDL renderer, checked pixel by pixel at
// points whose colour follows from the scene alone: rotation about the
// anchor, scale, tint, opacity, flips, the scene fade, show-all borders, and
// how textures live across renderers.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"

namespace golden {
namespace {

using eng::Color4B;
using eng::Vec2;

// Nearest sampling keeps texel colours unmixed under scaling and turning, so probes can ask for
// exact values. The sprite is returned for further set-up after it has joined the parent.
eng::Sprite* addSprite(eng::Node* parent, const char* file, Vec2 at) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setPosition(at);
    // A sprite may come back without a texture, and the helper still adds it.
    if (sprite->getTexture()) sprite->getTexture()->setAliasTexParameters();
    parent->addChild(sprite);
    return sprite;
}

TEST_F(RenderTest, RotationTurnsClockwiseAboutTheAnchorAndScaleGrowsFromIt) {
    eng::Scene* scene = runScene();
    // Centred anchor: the 40 × 20 picture turns into 20 × 40 around (320, 480).
    addSprite(scene, "quadrants.png", Vec2(320, 480))->setRotation(90);
    // Anchor at the bottom-left corner: the picture swings down from (100, 300).
    eng::Sprite* corner = addSprite(scene, "quadrants.png", Vec2(100, 300));
    // Turned about this corner, the picture's 40-pixel width runs downwards: it covers x 100 to
    // 120 and y 260 to 300.
    corner->setAnchorPoint(Vec2(0, 0));
    corner->setRotation(90);
    // Twice the size about the centre gives x 460 to 540 and y 780 to 820. The probes lie 3 pixels
    // inside these edges, or 3 outside for the black one.
    addSprite(scene, "quadrants.png", Vec2(500, 800))->setScale(2);
    drawFrame();

    expectProbes({
        // A quarter turn clockwise: the left column goes on top, right to left.
        {315, 490, kBlue, "centred, top left"},
        {325, 490, kRed, "centred, top right"},
        {325, 470, kGreen, "centred, bottom right"},
        {315, 470, kWhite, "centred, bottom left"},
        {305, 480, kBlack, "centred, left of the sprite"},
        {320, 503, kBlack, "centred, above the sprite"},
        {105, 290, kBlue, "corner anchor, top left"},
        {115, 290, kRed, "corner anchor, top right"},
        {115, 270, kGreen, "corner anchor, bottom right"},
        {105, 270, kWhite, "corner anchor, bottom left"},
        {105, 303, kBlack, "corner anchor, above the anchor"},
        {95, 280, kBlack, "corner anchor, left of the anchor"},
        {463, 817, kRed, "scaled, top left"},
        {537, 817, kGreen, "scaled, top right"},
        {463, 783, kBlue, "scaled, bottom left"},
        {537, 783, kWhite, "scaled, bottom right"},
        {457, 800, kBlack, "scaled, left of the sprite"},
    });
}

TEST_F(RenderTest, TintAndOpacityMultiplyTheTexture) {
    struct Case {
        const char* file;
        eng::Color3B tint;
        uint8_t opacity;
        Color4B expected;  // over black
    };
    // Over black a channel ends as texture × tint / 255 × opacity / 255. For the second case that
    // is 200 × 128 / 255 = 100, then 100, then 50 × 64 / 255 = 12.5. The tolerance of 2 absorbs
    // the rounding.
    const std::vector<Case> cases = {
        {"white.png", {255, 128, 0}, 255, {255, 128, 0, 255}},
        {"colour.png", {128, 255, 64}, 255, {100, 100, 13, 255}},
        {"white.png", {255, 255, 255}, 128, {128, 128, 128, 255}},
        {"colour.png", {255, 0, 255}, 64, {50, 0, 13, 255}},
    };
    eng::Scene* scene = runScene();
    for (size_t i = 0; i < cases.size(); ++i) {
        eng::Sprite* sprite = addSprite(scene, cases[i].file, Vec2(100.0f + 100.0f * i, 480));
        sprite->setColor(cases[i].tint);
        sprite->setOpacity(cases[i].opacity);
    }
    drawFrame();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        // The sprites are 16 wide, so 12 from the centre is 4 pixels past the edge and still far
        // from the next sprite.
        expectProbes({{100.0f + 100.0f * i, 480, cases[i].expected, "tinted sprite"},
                      {100.0f + 100.0f * i + 12, 480, kBlack, "beside it"}},
                     2);
    }
}

TEST_F(RenderTest, ColourLayersBlendByTheirOpacity) {
    eng::Scene* scene = runScene();
    scene->addChild(eng::LayerColor::create(kRed));
    // Alpha 128 over red leaves 255 - 128 = 127 of red and adds 128 of blue.
    eng::LayerColor* half = eng::LayerColor::create(Color4B(0, 0, 255, 128), 200, 100);
    half->setPosition(100, 100);
    scene->addChild(half);
    eng::LayerColor* quarter = eng::LayerColor::create(kGreen, 100, 100);
    quarter->setPosition(400, 600);
    // The layer's colour is opaque, so this opacity alone sets the mix: 255 - 64 = 191 of red and
    // 64 of green.
    quarter->setOpacity(64);
    scene->addChild(quarter);
    // Layers are placed by their bottom-left corner, so the blue one covers x 100 to 300 and y 100
    // to 200. The probes at 101 and 299 lie just inside, those at 301 and 201 just outside.
    drawFrame();

    expectProbes({
                     {50, 50, kRed, "bare red layer"},
                     {101, 101, {127, 0, 128, 255}, "half blue, bottom-left corner"},
                     {299, 199, {127, 0, 128, 255}, "half blue, top-right corner"},
                     {301, 150, kRed, "right of the blue layer"},
                     {150, 201, kRed, "above the blue layer"},
                     {450, 650, {191, 64, 0, 255}, "quarter green"},
                     {450, 701, kRed, "above the green layer"},
                 },
                 2);
}

TEST_F(RenderTest, FlipsMirrorTheTextureInPlace) {
    struct Case {
        bool flipX;
        bool flipY;
        Color4B topLeft;
        Color4B bottomRight;
    };
    // Two opposite corners are enough to tell the four combinations apart. Flipping x, for
    // example, brings the green top right to the top left.
    const std::vector<Case> cases = {
        {false, false, kRed, kWhite},
        {true, false, kGreen, kBlue},
        {false, true, kBlue, kGreen},
        {true, true, kWhite, kRed},
    };
    eng::Scene* scene = runScene();
    for (size_t i = 0; i < cases.size(); ++i) {
        eng::Sprite* sprite = addSprite(scene, "quadrants.png", Vec2(100.0f + 120.0f * i, 480));
        sprite->setFlippedX(cases[i].flipX);
        sprite->setFlippedY(cases[i].flipY);
    }
    drawFrame();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("flipX " + std::to_string(cases[i].flipX) + " flipY " + std::to_string(cases[i].flipY));
        const float x = 100.0f + 120.0f * i;
        // The sprite keeps its 40 × 20 place under a flip, so the same offsets of 15 and 5 from
        // the centre fit all the cases.
        expectProbes({{x - 15, 485, cases[i].topLeft, "top left"}, {x + 15, 475, cases[i].bottomRight, "bottom right"}});
    }
}

TEST_F(RenderTest, SceneFadeDarkensTheOldSceneThenLightensTheNewOne) {
    eng::Scene* oldScene = runScene();
    oldScene->addChild(eng::LayerColor::create(kRed));
    eng::Scene* newScene = eng::Scene::create();
    newScene->addChild(eng::LayerColor::create(kGreen));
    eng::TransitionFade* fade = eng::TransitionFade::create(0.5f, newScene);
    // Held by the test because the fade stops being the running scene when it ends; the matching
    // release() is at the end.
    fade->retain();
    director_->replaceScene(fade);

    struct Step {
        int ticks;       // total ticks of 1/60 s since the fade began
        bool newShown;   // the new scene is under the cover
        int minCover;    // bounds on the black cover's opacity
        int maxCover;
    };
    // 0.5 s is 30 ticks, 15 to cover and 15 to uncover. After 6 ticks the cover is 6 / 15 × 255 =
    // 102, and 6 ticks before the end it is 102 again. The bounds leave about 12 either way for
    // timing.
    const std::vector<Step> steps = {
        {6, false, 90, 115},    // 0.1 s: 40 % black over the old scene
        {15, true, 250, 255},   // 0.25 s, half-way: all black
        {24, true, 90, 115},    // 0.4 s: the new scene at 60 %
    };
    int ticked = 0;
    // The counter runs on from step to step, so the steps have to be listed in rising order of
    // ticks.
    for (const Step& step : steps) {
        SCOPED_TRACE("after " + std::to_string(step.ticks) + " ticks");
        for (; ticked < step.ticks; ++ticked) director_->mainLoop(1 / 60.f);
        ASSERT_TRUE(director_->isTransitioning());
        const int cover = fade->getCoverOpacity();
        EXPECT_GE(cover, step.minCover);
        EXPECT_LE(cover, step.maxCover);
        drawFrame();
        // The colour is worked out from the cover the fade reports, not from the time: a cover of
        // 102 leaves 153 of the scene's 255. The bounds check the timing, this checks the drawing.
        const auto shown = static_cast<uint8_t>(255 - cover);
        const Color4B expected = step.newShown ? Color4B(0, shown, 0, 255) : Color4B(shown, 0, 0, 255);
        expectProbes({{10, 10, expected, "bottom left"}, {630, 950, expected, "top right"}}, 2);
    }
    // The last 6 ticks complete the half second, after which the new scene has to show without any
    // cover.
    for (; ticked < 30; ++ticked) director_->mainLoop(1 / 60.f);
    EXPECT_FALSE(director_->isTransitioning());
    drawFrame();
    expectProbes({{320, 480, kGreen, "after the fade"}});
    fade->release();
}

TEST_F(RenderTest, ShowAllLetterboxesOtherFrameShapes) {
    struct Case {
        int width, height;
        desktop::PixelRect viewport;
    };
    // The scale is the smaller of width / 640 and height / 960. For 400 × 300 that is 0.3125, a
    // picture of 200 × 300 with (400 - 200) / 2 = 100 on each side. The other two have scale 1 and
    // only borders to share out.
    const std::vector<Case> cases = {
        {400, 300, {100, 0, 200, 300}},   // wide: borders left and right
        {640, 1200, {0, 120, 640, 960}},  // tall: borders above and below
        {1280, 960, {320, 0, 640, 960}},
    };
    eng::Scene* scene = runScene();
    // Leaves a black rim of 20 units inside the design area, which tells the area's edge apart
    // from the borders.
    eng::LayerColor* inner = eng::LayerColor::create(kWhite, 600, 920);
    inner->setPosition(20, 20);
    scene->addChild(inner);
    // Half of it hangs off the left edge of the design area.
    addSprite(scene, "quadrants.png", Vec2(0, 480));

    // The same scene is drawn into a renderer of each shape; the fixture's own renderer is not
    // used.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        auto frame = desktop::SdlRenderer::createOffscreen(c.width, c.height);
        ASSERT_NE(frame, nullptr);
        director_->drawScene(*frame);
        const desktop::PixelRect v = frame->getLetterbox();
        EXPECT_EQ(v.x, c.viewport.x);
        EXPECT_EQ(v.y, c.viewport.y);
        EXPECT_EQ(v.w, c.viewport.w);
        EXPECT_EQ(v.h, c.viewport.h);
        const desktop::ShowAllMapping& m = frame->getMapping();
        // Goes through the frame's own mapping, so one design point serves all shapes: (320, 480)
        // lands on (200, 150) in the 400 × 300 frame.
        auto at = [&](float x, float y) {
            const Vec2 p = m.designToPixel(Vec2(x, y));
            return frame->getPixel(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        EXPECT_EQ(at(320, 480), kWhite) << "centre of the design area";
        EXPECT_EQ(at(5, 900), kBlack) << "design area outside the white layer";
        // The sprite spans x -20 to 20 and y 470 to 490, so this point lies in its top right
        // quarter.
        EXPECT_EQ(at(5, 485), kGreen) << "the visible half of the sprite";
        // Borders stay black, even where the sprite reaches past the edge.
        const int midY = v.y + v.h / 2;
        const int midX = v.x + v.w / 2;
        if (v.x > 0) {
            // The row where the sprite would spill over if drawing were not clipped to the design
            // area. At scale 1 it would colour 20 pixels of the border, and the one beside the
            // edge is read.
            const int spriteRow = static_cast<int>(m.designToPixel(Vec2(0, 485)).y);
            EXPECT_EQ(frame->getPixel(v.x - 1, spriteRow), kBlack) << "left border beside the sprite";
            EXPECT_EQ(frame->getPixel(0, midY), kBlack) << "left border";
            EXPECT_EQ(frame->getPixel(c.width - 1, midY), kBlack) << "right border";
        }
        if (v.y > 0) {
            EXPECT_EQ(frame->getPixel(midX, 0), kBlack) << "top border";
            EXPECT_EQ(frame->getPixel(midX, c.height - 1), kBlack) << "bottom border";
        }
    }
}

TEST_F(RenderTest, SamplingFollowsTheTexturesAliasingAtEveryFrame) {
    eng::Scene* scene = runScene();
    // Red beside green, 10 texels each, scaled 8 times.
    eng::Sprite* sprite = addSprite(scene, "quadrants.png", Vec2(320, 480));
    // Takes the top strip only: texels 10 to 19 are red and 20 to 29 green. Scaled by 8 it is 160
    // wide, so the seam falls on the sprite's centre.
    sprite->setTextureRect(eng::Rect(10, 0, 20, 10));
    sprite->setScale(8);
    const float seam = 320;  // where red meets green on screen
    drawFrame();
    EXPECT_EQ(pixelAt(seam - 2, 480), kRed) << "nearest neighbour: a hard edge";
    EXPECT_EQ(pixelAt(seam + 2, 480), kGreen);

    // Changed after the texture has already been drawn once, so the renderer has to take up the
    // new setting and not keep the one from the first frame.
    sprite->getTexture()->setAntiAliasTexParameters();
    drawFrame();
    // Smooth sampling mixes within half a texel of the seam, which is 4 pixels here. 2 pixels away
    // red still leads, with roughly a quarter of green.
    const Color4B left = pixelAt(seam - 2, 480);
    EXPECT_TRUE(left.r > 0 && left.r < 255 && left.g > 0) << "smooth: red and green mix at the edge, got "
                                                          << ::testing::PrintToString(left);
}

// Sprites turned by angles other than quarter turns are SDL's rotated copies
// on the software renderer; each quadrant of the picture must land where the
// turn takes it, mirrored or not, and no part may be left behind.
TEST_F(RenderTest, SpritesTurnedByAnyAngleShowEachQuadrantWhereTheTurnTakesIt) {
    const struct {
        float degrees;
        bool flipX, flipY;
    } cases[] = {{30, false, false}, {45, false, false}, {135, false, false}, {290, false, false},
                 {30, true, false},  {60, false, true},  {200, true, true}};
    eng::Scene* scene = runScene();
    for (const auto& c : cases) {
        scene->removeAllChildren();
        eng::Sprite* sprite = addSprite(scene, "quadrants.png", Vec2(320, 480));
        sprite->setScale(4);  // 160 × 80, quadrants of 80 × 40
        sprite->setRotation(c.degrees);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        drawFrame();
        // Quadrant centres before the turn (y up), and what shows there.
        const struct {
            float x, y;
            Color4B colour;
        } quadrants[] = {{-40, 20, kRed}, {40, 20, kGreen}, {-40, -20, kBlue}, {40, -20, kWhite}};
        const float r = c.degrees * 3.14159265f / 180.0f;
        for (const auto& q : quadrants) {
            const float x = c.flipX ? -q.x : q.x;
            const float y = c.flipY ? -q.y : q.y;
            // Clockwise on screen, y up.
            const float px = 320 + x * std::cos(r) + y * std::sin(r);
            const float py = 480 - x * std::sin(r) + y * std::cos(r);
            EXPECT_EQ(pixelAt(px, py), q.colour)
                << c.degrees << " degrees" << (c.flipX ? ", flipped x" : "") << (c.flipY ? ", flipped y" : "")
                << ": quadrant at " << q.x << ", " << q.y;
        }
        EXPECT_EQ(pixelAt(320 + 100 * std::sin(r), 480 + 100 * std::cos(r)), kBlack)
            << c.degrees << " degrees: beyond the sprite's short side";
    }
    // Tint and opacity reach the rotated copy too.
    scene->removeAllChildren();
    eng::Sprite* tinted = addSprite(scene, "quadrants.png", Vec2(320, 480));
    tinted->setScale(4);
    tinted->setRotation(30);
    tinted->setColor(eng::Color3B(255, 0, 0));
    tinted->setOpacity(128);
    drawFrame();
    const float r = 30 * 3.14159265f / 180.0f;
    expectProbes({{320 + 40 * std::cos(r) - 20 * std::sin(r), 480 - 40 * std::sin(r) - 20 * std::cos(r),
                   Color4B(128, 0, 0, 255), "the white quadrant, tinted red at half opacity"}},
                 2);
}

TEST_F(RenderTest, ConsecutiveTrianglesOfOneTextureShareOneCall) {
    // Turned by 45 degrees: colour fills stay triangles on any renderer, and
    // consecutive ones share a call; turned sprites are rotated copies here.
    eng::Scene* scene = runScene();
    for (int i = 0; i < 3; ++i) addSprite(scene, "quadrants.png", Vec2(100.0f + 60 * i, 100))->setRotation(45);
    for (float x : {400.0f, 450.0f}) {
        eng::LayerColor* layer = eng::LayerColor::create(Color4B(0, 0, 255, 255), 10, 10);
        layer->setRotation(45);
        layer->setPosition(x, 100);
        scene->addChild(layer);
    }
    addSprite(scene, "quadrants.png", Vec2(100, 300))->setRotation(45);
    addSprite(scene, "white.png", Vec2(100, 500))->setRotation(45);
    drawFrame();
    // Three sprite copies, the two layers in one call, one sprite, the white one.
    EXPECT_EQ(renderer_->getDrawCallCount(), 6u);
    EXPECT_NE(pixelAt(220, 100), kBlack) << "the third sprite";
    expectProbes({{403, 98, kBlue, "the first turned layer"},
                  {453, 98, kBlue, "the second turned layer"},
                  {100, 500, kWhite, "last sprite"}});
}

TEST_F(RenderTest, UndecodablePictureDrawsNothingAndIsReportedOnce) {
    std::vector<std::string> lines;
    // The sink writes into a local list, so the previous one has to be back in place before the
    // list goes away.
    eng::LogSink previous = eng::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    eng::Scene* scene = runScene();
    // A background other than black shows that the broken sprite leaves the pixels alone and does
    // not paint them black.
    scene->addChild(eng::LayerColor::create(Color4B(0, 0, 80, 255)));
    eng::Sprite* broken = addSprite(scene, "corrupt.png", Vec2(320, 480));
    broken->setScale(10);
    ASSERT_NE(broken->getTexture(), nullptr) << "the header alone makes a texture";
    // Drawn twice, so that a message repeated for each frame would be counted twice below.
    drawFrame();
    drawFrame();
    eng::setLogSink(previous);

    expectProbes({{320, 480, Color4B(0, 0, 80, 255), "under the broken sprite"}});
    EXPECT_TRUE(broken->getTexture()->isUndecodable());
    size_t naming = 0;
    // Adds 1 for a line that names the file; other messages do not matter.
    for (const std::string& line : lines) naming += line.find("corrupt.png") != std::string::npos;
    EXPECT_EQ(naming, 1u);
}

TEST_F(RenderTest, RenderersKeepTheirOwnTextureHandles) {
    eng::Scene* scene = runScene();
    addSprite(scene, "quadrants.png", Vec2(320, 480))->setScale(4);
    const std::vector<Probe> probes = {{250, 500, kRed, "top left"}, {390, 460, kWhite, "bottom right"}};

    // Half the size of the usual frame: pixel (125, 225) is the design point (250, 510) and (195,
    // 255) is (390, 450). The sprite covers x 240 to 400 and y 440 to 520.
    auto small = desktop::SdlRenderer::createOffscreen(320, 480);
    ASSERT_NE(small, nullptr);
    drawFrame();
    // The texture now has to serve two renderers, each with a handle of its own, in the same run.
    director_->drawScene(*small);
    expectProbes(probes);
    EXPECT_EQ(small->getPixel(125, 225), kRed);
    EXPECT_EQ(small->getPixel(195, 255), kWhite);

    // The first renderer goes while the texture stays; the others draw on.
    renderer_.reset();
    director_->drawScene(*small);
    EXPECT_EQ(small->getPixel(125, 225), kRed);
    // The new renderer starts without a handle for a texture that is already loaded and in use,
    // and has to make one.
    renderer_ = desktop::SdlRenderer::createOffscreen();
    drawFrame();
    expectProbes(probes);
    // Textures freed before a renderer free their handles in it; the
    // renderers are freed afterwards in TearDown.
    eng::Director::destroyInstance();
    // Renews the pointer, which would otherwise refer to the destroyed director.
    director_ = eng::Director::getInstance();
}

TEST_F(RenderTest, SavedPicturesHoldTheFrame) {
    eng::Scene* scene = runScene();
    addSprite(scene, "quadrants.png", Vec2(320, 480));
    drawFrame();
    const std::string path = std::string(PETA_GOLDEN_ACTUAL_DIR) + "/saved-frame.png";
    ASSERT_TRUE(renderer_->savePng(path));
    // The share sheet's picture is a JPEG, chosen by the name.
    const std::string jpeg = std::string(PETA_GOLDEN_ACTUAL_DIR) + "/saved-frame.jpg";
    ASSERT_TRUE(renderer_->saveImage(jpeg));
    std::ifstream in(jpeg, std::ios::binary);
    // Starts as zeros, so a missing or too short file fails the checks. FF D8 is the marker that
    // opens a JPEG.
    unsigned char magic[3] = {0, 0, 0};
    in.read(reinterpret_cast<char*>(magic), 3);
    EXPECT_EQ(magic[0], 0xFF);
    EXPECT_EQ(magic[1], 0xD8);
    // A folder that does not exist has to give false, and no exception or crash.
    EXPECT_FALSE(renderer_->saveImage(std::string(PETA_GOLDEN_ACTUAL_DIR) + "/no-such-folder/frame.png"));
    // A second renderer, so the picture checked below comes from the saved file and not from the
    // earlier drawing.
    auto reread = desktop::SdlRenderer::createOffscreen();
    eng::Director::destroyInstance();
    director_ = eng::Director::getInstance();
    director_->getFileUtils()->setResourceRoot("");
    runScene()->addChild(eng::Sprite::create(path));
    eng::Node* sprite = director_->getRunningScene()->getChildren().front();
    // With the anchor in the corner and the sprite left at the origin, the 640 × 960 picture
    // covers the frame one pixel to one.
    sprite->setAnchorPoint(Vec2(0, 0));
    director_->drawScene(*reread);
    // The saved sprite lies in columns 300 to 339 and rows 470 to 489, so (310, 475) is in its top
    // left quarter and (330, 485) in its bottom right.
    EXPECT_EQ(reread->getPixel(310, 475), kRed);
    EXPECT_EQ(reread->getPixel(330, 485), kWhite);
    EXPECT_EQ(reread->getPixel(10, 10), kBlack);
}

}  // namespace
}  // namespace golden
