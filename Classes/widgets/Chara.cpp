#include "widgets/Chara.h"

#include <cmath>

#include "engine/action/Animate.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "store/GameApp.h"
#include "widgets/ScreenParts.h"

namespace {

const char* const kHeroImage = "chara/hero_yellow.png";

// Row of the frame block per direction code 1 … 4.
constexpr int kRowOfDir[5] = {0, 3, 0, 2, 1};
// Columns of one walking cycle.
constexpr int kCycleColumns[4] = {0, 1, 2, 1};
constexpr int kStandingColumn = 1;

int32_t dirForAngle(float angle) {
    if (angle < 45.0f) return 1;
    if (angle < 135.0f) return 3;
    if (angle < 225.0f) return 2;
    if (angle < 315.0f) return 4;
    return 1;
}

}  // namespace

void Chara::initChara() {
    m_lDir = 2;
    m_fDirAngle = 180.0f;
    m_fStepTime = 0.4f;
    m_ssImg.clear();
    m_posImg = eng::Vec2(0, 0);
    m_sizeImg = eng::Size(32, 48);
    for (auto& list : m_listRect) list.clear();
    setScale(2.0f * scrScale());
}

void Chara::setImage(float w, float h) {
    m_sizeImg = eng::Size(w, h);
    for (auto& list : m_listRect) list.clear();
    for (int dir = 1; dir <= 4; ++dir) {
        const float y = m_posImg.y + static_cast<float>(kRowOfDir[dir]) * h;
        for (int column : kCycleColumns) {
            m_listRect[dir].push_back(eng::Rect(m_posImg.x + static_cast<float>(column) * w, y, w, h));
        }
    }
}

eng::SpriteFrame* Chara::frameForRect(const eng::Rect& rect) {
    eng::SpriteFrame* block = eng::Director::getInstance()->getSpriteFrameCache()->getSpriteFrameByName(m_ssImg);
    if (!block || !block->getTexture()) {
        eng::debugLog("%s: %d: no sprite frame %s", __func__, __LINE__, m_ssImg.c_str());
        return nullptr;
    }
    eng::Texture* atlas = block->getTexture();
    // The hero is drawn scaled; keep its pixels sharp.
    atlas->setAliasTexParameters();
    return eng::SpriteFrame::createWithTexture(atlas, rect);
}

void Chara::updateImage() {
    m_lDir = dirForAngle(m_fDirAngle);
    const float x = m_posImg.x + static_cast<float>(kStandingColumn) * m_sizeImg.width;
    const float y = m_posImg.y + static_cast<float>(kRowOfDir[m_lDir]) * m_sizeImg.height;
    eng::SpriteFrame* frame = frameForRect(eng::Rect(x, y, m_sizeImg.width, m_sizeImg.height));
    if (!frame) return;
    setTexture(frame->getTexture());
    setSpriteFrame(frame);
}

eng::Action* Chara::steping(float speedRate, float duration) {
    const int32_t dir = (m_lDir == 1 || m_lDir == 3 || m_lDir == 4) ? m_lDir : 2;
    std::vector<eng::SpriteFrame*> frames;
    for (const eng::Rect& rect : m_listRect[dir]) {
        if (eng::SpriteFrame* frame = frameForRect(rect)) frames.push_back(frame);
    }

    if (duration <= 0.0f) {
        // Without frames there is nothing to show, but a zero-length loop
        // repeated forever would never give the frame back; wait instead.
        if (frames.empty()) return eng::RepeatForever::create(eng::DelayTime::create(m_fStepTime));
        const float delay = m_fStepTime / static_cast<float>(frames.size());
        eng::Animation* animation = eng::Animation::createWithSpriteFrames(frames, delay, 1);
        animation->setRestoreOriginalFrame(true);
        return eng::RepeatForever::create(eng::Animate::create(animation));
    }

    if (frames.empty()) return eng::DelayTime::create(duration);
    float cycle = m_fStepTime;
    if (speedRate > 0.0f) cycle /= speedRate;
    int loops = static_cast<int>(duration / cycle + 0.5f);
    if (loops < 1) loops = 1;
    const float delay = duration / static_cast<float>(frames.size() * static_cast<size_t>(loops));
    eng::Animation* animation =
        eng::Animation::createWithSpriteFrames(frames, delay, static_cast<unsigned>(loops));
    animation->setRestoreOriginalFrame(true);
    return eng::Animate::create(animation);
}

float Chara::getDur(float distance, float speed) {
    if (speed == 0.0f) speed = 0.1f;
    float duration = distance / speed;
    if (duration == 0.0f) duration = 0.1f;
    return duration;
}

CharaYB* CharaYB::create() {
    auto* chara = new CharaYB();
    if (!chara->init()) {
        delete chara;
        return nullptr;
    }
    chara->autorelease();
    chara->initChara();
    chara->m_ssImg = kHeroImage;
    // A name missing from the table reads as the atlas origin (and stays in it).
    chara->m_posImg = g_pApp ? g_pApp->m_mapImgPos[chara->m_ssImg] : eng::Vec2(0, 0);
    chara->setImage(32, 48);
    chara->updateImage();
    return chara;
}

eng::Vec2 getPositionDelta(eng::Vec2 p, float distance, float angle, bool bearing) {
    const double degToRad = 0.017453292;
    const double r = bearing ? static_cast<double>(90.0f - angle) * degToRad : static_cast<double>(angle) * degToRad;
    const double x = static_cast<double>(p.x) + static_cast<double>(distance) * std::cos(r);
    const double y = static_cast<double>(p.y) + static_cast<double>(distance) * std::sin(r);
    return eng::Vec2(static_cast<float>(x), static_cast<float>(y));
}
