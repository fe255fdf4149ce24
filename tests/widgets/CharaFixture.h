// A running engine plus an application object whose atlas holds only the
// hero's frame block, on a texture of its own, at a known origin.
#pragma once

#include <memory>

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/store/UserDefaults.h"
#include "tests/support/SilentGameApp.h"
#include "tests/engine/EngineFixture.h"

class CharaTest : public EngineTest {
protected:
    static constexpr float kBlockX = 64;
    static constexpr float kBlockY = 32;

    void SetUp() override {
        EngineTest::SetUp();
        store_ = eng::UserDefaults::open("");
        app_ = std::make_unique<SilentGameApp>(*store_, audio_);
        app_->m_fScale = 1.5f;
        app_->m_mapImgPos["chara/hero_yellow.png"] = eng::Vec2(kBlockX, kBlockY);
        atlas_ = new eng::Texture("atlas.png", 256, 256);
        eng::SpriteFrame* block = eng::SpriteFrame::createWithTexture(atlas_, eng::Rect(kBlockX, kBlockY, 96, 192));
        eng::Director::getInstance()->getSpriteFrameCache()->addSpriteFrame(block, "chara/hero_yellow.png");
    }
    void TearDown() override {
        EngineTest::TearDown();
        atlas_->release();
        app_.reset();
    }

    // The rectangle of frame (column, row) of the hero's block.
    static eng::Rect cell(int column, int row) {
        return eng::Rect(kBlockX + 32.0f * column, kBlockY + 48.0f * row, 32, 48);
    }

    eng::RecordingAudioPlayer audio_;
    std::unique_ptr<eng::UserDefaults> store_;
    std::unique_ptr<GameApp> app_;
    eng::Texture* atlas_ = nullptr;
};
