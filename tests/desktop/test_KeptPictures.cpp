// Labels drawn from kept pictures (a label's glyphs, shadow and glow composed
// once into one texture) against the same labels with every glyph drawn ten
// times, on the offscreen renderer: the frames must be identical, at scales
// and positions that round glyph edges differently and cut by the screen's
// edges, and a picture is
// composed again only when the label's pixels change, not when it moves by
// whole pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/assets/FileUtils.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace golden {
namespace {

// Passes every draw on to the offscreen renderer and keeps no picture: the
// frame of a label as it was drawn before labels kept their pictures.
class EveryGlyphDrawn : public eng::Renderer {
public:
    explicit EveryGlyphDrawn(eng::Renderer& target) : target_(target) {}
    void beginFrame() override { target_.beginFrame(); }
    void drawTriangles(eng::Texture* texture, const eng::Vertex* vertices, size_t count) override {
        target_.drawTriangles(texture, vertices, count);
    }
    void endFrame() override { target_.endFrame(); }

private:
    eng::Renderer& target_;
};

class KeptPictureTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        director_->getFileUtils()->setResourceRoot(PETA_RESOURCES_DIR);
    }

    // A label as the game makes them, over a coloured ground and a sprite
    // that its glow and shadow cross; it takes the place of the last one.
    eng::Label* showLabel(const std::string& text) {
        if (!scene_) {
            scene_ = runScene();
            scene_->addChild(eng::LayerColor::create(eng::Color4B(90, 110, 160, 255)));
            eng::Sprite* quadrants = eng::Sprite::create(fixtureDir() + "/quadrants.png");
            if (quadrants) {
                quadrants->getTexture()->setAliasTexParameters();
                quadrants->setScale(8);
                quadrants->setPosition(320, 480);
                scene_->addChild(quadrants);
            }
        }
        if (label_) label_->removeFromParent();
        label_ = eng::Label::createWithBMFont("fonts/PixelMplus12.fnt", text);
        label_->setAliasTexParameters();
        label_->enableGlow(eng::Color4B(0, 0, 0, 255));
        label_->enableShadow(eng::Color4B(120, 0, 0, 255), eng::Size(2, -2));
        scene_->addChild(label_);
        return label_;
    }

    std::string framePixels() const {
        const SDL_Surface* s = renderer_->getSurface();
        return std::string(static_cast<const char*>(s->pixels), static_cast<size_t>(s->pitch) * s->h);
    }

    // Draws the frame both ways; true when they agree. `kept` tells whether
    // the kept frame composed a picture.
    bool keptMatchesEveryGlyph(bool& kept) {
        EveryGlyphDrawn direct(*renderer_);
        director_->drawScene(direct);
        const std::string expected = framePixels();
        const uint64_t before = renderer_->getKeptPicturesMade();
        drawFrame();
        kept = renderer_->getKeptPicturesMade() > before;
        return framePixels() == expected;
    }

    eng::Scene* scene_ = nullptr;
    eng::Label* label_ = nullptr;
};

TEST_F(KeptPictureTest, KeptLabelsGiveExactlyTheFrameOfEveryGlyphDrawn) {
    const char* const kCredit = "Peta's Relay 画像提供 ■";
    const struct {
        const char* what;
        const char* text;
        float scale;
        float x, y;
        float rotation;
        uint8_t opacity;
        eng::Color3B tint;
        bool kept;
    } cases[] = {
        {"scale 1 on whole points", kCredit, 1, 320, 480, 0, 255, {255, 255, 255}, true},
        {"the credits' 1.8, between pixels", kCredit, 1.8f, 320.3f, 480.45f, 0, 255, {255, 255, 255}, true},
        {"the closing words' 5", "THANK YOU", 5, 320.5f, 600.25f, 0, 255, {255, 255, 255}, true},
        {"a button's 3, tinted", "RATE", 3, 301.7f, 470.8f, 0, 255, {255, 220, 0}, true},
        {"an odd scale", kCredit, 1.125f, 100.33f, 200.66f, 0, 255, {255, 255, 255}, true},
        {"see-through: drawn as it comes", kCredit, 1.8f, 320, 480, 0, 128, {255, 255, 255}, false},
        {"turned: drawn as it comes", kCredit, 1.8f, 320, 480, 10, 255, {255, 255, 255}, false},
    };
    for (const auto& c : cases) {
        eng::Label* label = showLabel(c.text);
        label->setScale(c.scale);
        label->setPosition(c.x, c.y);
        label->setRotation(c.rotation);
        label->setOpacity(c.opacity);
        label->setColor(c.tint);
        bool kept = false;
        EXPECT_TRUE(keptMatchesEveryGlyph(kept)) << c.what;
        EXPECT_EQ(kept, c.kept) << c.what;
    }
}

TEST_F(KeptPictureTest, LabelsCutByAnEdgeOfTheScreenAreKeptAndCutTheSame) {
    // The credits come in over the bottom edge and leave over the top one,
    // a pixel a frame; a scaled copy cut by the edge must sample its glyphs
    // as the uncut kept picture does.
    for (float scale : {1.0f, 1.8f, 5.0f, 1.125f}) {
        for (int edge = 0; edge < 4; ++edge) {
            for (int step = 0; step < 5; ++step) {
                eng::Label* label = showLabel(scale >= 3 ? "THANK YOU" : "Peta's Relay 画像提供 ■");
                label->setScale(scale);
                const float in = (2.0f + 1.37f * static_cast<float>(step)) * scale;  // how far it reaches in
                const float halfWidth = label->getContentSize().width * scale / 2.0f;
                const float halfHeight = label->getContentSize().height * scale / 2.0f;
                const eng::Vec2 at[4] = {{320.13f, 960 + halfHeight - in},
                                         {320.13f, -halfHeight + in},
                                         {-halfWidth + in, 480.29f},
                                         {640 + halfWidth - in, 480.29f}};
                label->setPosition(at[edge]);
                bool kept = false;
                EXPECT_TRUE(keptMatchesEveryGlyph(kept)) << "scale " << scale << " edge " << edge << " step " << step;
                EXPECT_TRUE(kept) << "scale " << scale << " edge " << edge << " step " << step;
            }
        }
    }
}

TEST_F(KeptPictureTest, APictureIsComposedAgainOnlyWhenTheLabelsPixelsChange) {
    eng::Label* label = showLabel("CREDIT");
    label->setScale(1.8f);
    label->setPosition(320, 100.25f);
    bool kept = false;
    ASSERT_TRUE(keptMatchesEveryGlyph(kept));
    ASSERT_TRUE(kept);
    const uint64_t made = renderer_->getKeptPicturesMade();
    // Rising a whole pixel a frame, as the credits do at scale 1.
    for (int step = 1; step <= 20; ++step) {
        label->setPositionY(100.25f + static_cast<float>(step));
        drawFrame();
    }
    EXPECT_EQ(renderer_->getKeptPicturesMade(), made) << "moved by whole pixels";

    for (auto change : {+[](eng::Label* l) { l->setString("THANK YOU"); },
                        +[](eng::Label* l) { l->setScale(5); },
                        +[](eng::Label* l) { l->setTextColor(eng::Color4B(255, 0, 0, 255)); }}) {
        const uint64_t was = renderer_->getKeptPicturesMade();
        change(label);
        EXPECT_TRUE(keptMatchesEveryGlyph(kept));
        EXPECT_GT(renderer_->getKeptPicturesMade(), was);
    }
}

}  // namespace
}  // namespace golden
