// [HOLD] of SceneGame: the catch button grabs the object in front of the hero
// or lets go of the held one, with a balloon over the hero saying which; a
// held object that lands on a pit falls in (a rock ending the game once its
// spin is over). The balloon is also where the "find" hint appears. On the
// desktop the held object wears white corners and the catch button stays
// drawn pressed while something is held, since the balloon soon goes.
#include "gameplay/SceneGame.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "platform/AppPlatform.h"
#include "store/GameApp.h"
#include "widgets/ScreenParts.h"

namespace {

constexpr int kZBalloon = 9;
constexpr float kFallSpinTime = 2.0f;
constexpr float kFallSpinDegrees = 540.0f;
const char* const kHeldMarkFrame = "etc/held_mark.png";

}  // namespace

void SceneGame::menuCallbackCatch(eng::Ref*) {
    if (m_lStatus != kStatusPlaying || isStepRunning()) return;
    removeBalloon();
    const CatchOutcome outcome = resolveCatch(getBoardState());
    if (outcome.result == CatchResult::Catch || outcome.result == CatchResult::Release) interruptHint();
    switch (outcome.result) {
    case CatchResult::Catch: {
        const auto it = m_mapObject.find(outcome.posObject);
        if (it == m_mapObject.end()) return;
        m_pCatch = &it->second;
        showBalloon("etc/msg_catch.png");
        if (g_pApp) g_pApp->sndPlaySnd("sound/SoundLab/grap1.m4a");
        return;
    }
    case CatchResult::Release:
        m_pCatch = nullptr;
        showBalloon("etc/msg_release.png");
        if (g_pApp) g_pApp->sndPlaySnd("sound/SoundLab/katana-hold1.m4a");
        return;
    case CatchResult::Nothing:
    case CatchResult::Ignored:
        return;
    }
}

bool SceneGame::tileActionObject(PosEx cell) {
    if (!m_pCatch) return false;
    const MoveEvent* fall = takeEvent(MoveEventKind::ObjectFall, &cell);
    if (!fall) return false;
    const bool bEndsGame = fall->bEndsGame;
    if (bEndsGame) m_lStatus = kStatusLost;
    const bool bHoldsResult = m_pCatch->lKind != kObjectKindRubble;
    eng::Sprite* sprite = m_pCatch->pSprite;
    m_mapObject.erase(m_pCatch->pos);
    m_pCatch = nullptr;

    beginFall(bHoldsResult);
    if (!sprite) {
        endFall(bEndsGame, bHoldsResult);
        return true;
    }
    sprite->stopAllActions();
    sprite->runAction(eng::Sequence::create(
        eng::CallFunc::create([] {
            if (g_pApp) g_pApp->sndPlaySnd("sound/fall02.m4a");
        }),
        eng::Spawn::create(eng::RotateBy::create(kFallSpinTime, kFallSpinDegrees),
                           eng::ScaleTo::create(kFallSpinTime, 0.0f)),
        eng::CallFunc::create([this, sprite, bEndsGame, bHoldsResult] {
            sprite->removeFromParent();
            endFall(bEndsGame, bHoldsResult);
        })));
    return true;
}

void SceneGame::showBalloon(const char* frame) {
    removeBalloon();
    eng::Sprite* balloon = eng::Sprite::createWithSpriteFrameName(frame);
    balloon->setScale(4.0f * scrScale());
    eng::Vec2 pos;
    // One cell above the hero, whatever way it faces.
    getPosEx(m_posYB.x, m_posYB.y + 1, pos);
    balloon->setPosition(pos);
    if (balloon->getTexture()) balloon->getTexture()->setAliasTexParameters();
    m_pLayerBoard->addChild(balloon, kZBalloon);
    m_pMsg = balloon;
}

void SceneGame::removeBalloon() {
    if (!m_pMsg) return;
    m_pMsg->removeFromParent();
    m_pMsg = nullptr;
}

void SceneGame::refreshHeldCue() {
    // Only where there is a keyboard: the phone's screen stays as it is.
    if (!AppPlatform::hasKeyboard()) return;
    eng::Sprite* held = m_pCatch ? m_pCatch->pSprite : nullptr;
    if (m_pCatchButton && m_pCatchButton->isLatched() != (held != nullptr)) m_pCatchButton->setLatched(held != nullptr);
    if (held == m_pHeldCueOn) return;
    // The mark is kept alive here, so taking it off a sprite that is gone
    // (a fallen object's) is safe.
    if (m_pHeldMark) m_pHeldMark->removeFromParent();
    m_pHeldCueOn = nullptr;
    if (!held) return;
    if (!m_pHeldMark) {
        eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName(kHeldMarkFrame);
        if (mark->getTexture()) mark->getTexture()->setAliasTexParameters();
        m_pHeldMark = mark;
    }
    // Fitted to the held sprite's own size: rocks and rubble share the
    // mark's size, a card's picture piece is drawn from a larger texture.
    const eng::Size size = held->getContentSize();
    const float markWidth = m_pHeldMark->getContentSize().width;
    m_pHeldMark->setScale(markWidth > 0 ? size.width / markWidth : 1.0f);
    m_pHeldMark->setPosition(size.width / 2, size.height / 2);
    held->addChild(m_pHeldMark.get());
    m_pHeldCueOn = held;
}
