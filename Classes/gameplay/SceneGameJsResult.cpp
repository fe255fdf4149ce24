// [RESULT] of SceneGameJs: the clear's bookkeeping (clear count, reward,
// commit), the win presentation (the hero jumps aside, "CONGRATULATIONS!"
// bounces in letter by letter, the share button and the reward line slide
// in, a coin flies home), the loss presentation, and the result buttons,
// which lead back into the card-stage family or, once, into the ending.
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

#include "engine/action/CompositeActions.h"
#include "engine/action/EaseActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "gameplay/SceneGameJs.h"
#include "platform/AppPlatform.h"
#include "store/Conversions.h"
#include "store/GameApp.h"
#include "store/Js.h"
#include "store/JsProgress.h"
#include "store/SaveSlots.h"
#include "widgets/AssetNames.h"
#include "widgets/Chara.h"
#include "widgets/LayoutGrid.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

const char* const kFanfare = "sound/ME011-090610-fanfare02-wav.m4a";
const char* const kClickSound = kSoundStrike;
const char* const kShareFrame = "etc/Twitter_logo_blue.png";
const char* const kTitle = "CONGRATULATIONS!";

constexpr int kZBoardText = 14;
constexpr int kZShare = 7;
constexpr int kZShareLogo = 9;

constexpr float kTitleTime = 2.0f;  // the whole title's letters start within this
const eng::Size kShareSize(88, 88);
const eng::Color3B kYellow(255, 255, 0);

void playSound(const char* file) {
    if (g_pApp) g_pApp->sndPlaySnd(file);
}

}  // namespace

std::string jsRewardText(bool bFirst, int32_t lCoin, bool bJapanese) {
    std::string text;
    if (bFirst) text = bJapanese ? "初回クリア! " : "1ST COMPLETE! ";
    text += "\n";
    char coins[64];
    std::snprintf(coins, sizeof coins, bJapanese ? "%ldコインを獲得!" : "%3ld COIN GET!", static_cast<long>(lCoin));
    return text + coins;
}

std::string jsShareText(const std::string& name, bool bJapanese) {
    return "「" + name + "」" + (bJapanese ? "をクリア！" : "COMPLETE!");
}

// ---- Bookkeeping -------------------------------------------------------------

void SceneGameJs::eventComplete() {
    eng::debugLog("JS イベントコンプリート");
    m_bFirstClear = false;
    m_lReward = 0;
    if (!g_pApp) return;
    if (const Js* js = currentJs()) {
        const JsClearReward reward = jsRecordClear(g_pApp->m_dtSav, *js);
        m_bFirstClear = reward.bFirst;
        m_lReward = reward.lCoin;
    }
    savCommit();
}

// ---- Win ---------------------------------------------------------------------

void SceneGameJs::effectComplete() {
    beginResult(kFanfare);
    const eng::Size visible = scrSize();
    const float scale = scrScale();

    // The hero hops off the picture to the left.
    eng::Vec2 heroTo;
    getPosEx(2, 4, heroTo);
    if (m_pYB->getNumberOfRunningActions() > 0) m_pYB->stopAllActions();
    m_pYB->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f),
                                           eng::JumpTo::create(0.5f, heroTo, 0.1f * visible.height, 1),
                                           eng::CallFunc::create([this] { setFacingYB(kDirDown); })));

    // The title, one letter at a time, bouncing in from the right.
    const std::string title = kTitle;
    const int letters = static_cast<int>(title.size());
    const float step = kTitleTime / static_cast<float>(letters);
    eng::Vec2 titlePos;
    getPosEx(5, 8, titlePos);
    const int jumps = static_cast<int>(2.0f * eng::randomUniform() + 3.0f);
    for (int i = 0; i < letters; ++i) {
        const float x = getGlidPos2(visible.width, letters + 4, i + 2);
        eng::Label* letter =
            createLabel(kFont, title.substr(static_cast<size_t>(i), 1), eng::TextHAlignment::Left, 0, eng::Vec2(0, 0));
        letter->setScale(5.0f * scale);
        letter->setPosition(eng::Vec2(visible.width + x, titlePos.y));
        m_pLayerBoard->addChild(letter, kZBoardText);
        const float height = static_cast<float>(static_cast<int>(60.0f * eng::randomUniform() + 20.0f));
        letter->runAction(eng::Sequence::create(eng::DelayTime::create(static_cast<float>(i) * step),
                                                eng::JumpTo::create(1.0f, eng::Vec2(x, titlePos.y), height, jumps)));
    }

    // The share button, sliding in from the right.
    eng::Vec2 sharePos;
    getPosEx(8, 4, sharePos);
    eng::MenuItem* share = createButton("!", eng::Vec2(sharePos.x + visible.width, sharePos.y), kShareSize,
                                        m_pLayerBoard, [this](eng::Ref* sender) { menuCallbackShare(sender); }, kZShare);
    eng::Sprite* logo = eng::Sprite::createWithSpriteFrameName(kShareFrame);
    logo->setPosition(eng::Vec2(kShareSize.width / 2.0f, kShareSize.height / 2.0f));
    if (logo->getTexture()) logo->getTexture()->setAliasTexParameters();
    share->addChild(logo, kZShareLogo);
    share->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f * step * static_cast<float>(letters)),
                                           eng::EaseOut::create(eng::MoveTo::create(1.5f, sharePos), 1.5f)));

    // The reward line, then the reward's coin flight (already credited).
    eng::Vec2 rewardPos;
    getPosEx(5, 2, rewardPos);
    eng::Label* reward = createLabel(kFont, jsRewardText(m_bFirstClear, m_lReward, scrIsJapanese()),
                                     eng::TextHAlignment::Left, 0, eng::Vec2(0, 0));
    reward->setScale(3.0f * scale);
    reward->setColor(kYellow);
    reward->setPosition(eng::Vec2(1.5f * visible.width, rewardPos.y));
    m_pLayerBoard->addChild(reward, kZBoardText);
    reward->runAction(eng::Sequence::create(
        eng::DelayTime::create(step * static_cast<float>(letters)),
        eng::EaseOut::create(eng::MoveTo::create(1.0f, eng::Vec2(0.5f * visible.width, rewardPos.y)), 1.5f),
        eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { moveCoinClear(PosEx(5, 2)); })));

    if (g_pApp && jsIsEndingDue(g_pApp->m_jsMaster, g_pApp->m_dtSav)) {
        effectComplete2();
    } else {
        effectComplete1();
    }
}

void SceneGameJs::effectComplete1() {
    addHomeAndSelectButtons(2, 0.6f, 1.0f, [this](eng::Ref* s) { buttonCallbackSelect(s); });
}

void SceneGameJs::effectComplete2() {
    addResultButton("OK", 3, 1, 1.4f, [this](eng::Ref* s) { buttonCallbackOK(s); });
}

// ---- Loss --------------------------------------------------------------------

void SceneGameJs::effectGameOver() {
    presentGameOver([this](eng::Ref* s) { buttonCallbackSelect(s); }, [this](eng::Ref* s) { buttonCallbackRetry(s); });
}

// ---- Handlers ----------------------------------------------------------------

void SceneGameJs::menuCallbackShare(eng::Ref*) {
    const Js* js = currentJs();
    const std::string text = jsShareText(js ? js->name : std::string(), scrIsJapanese());
    AppPlatform::sclShare(text.c_str(), true);
}

void SceneGameJs::buttonCallbackRetry(eng::Ref*) {
    scrFadeTo(SceneGameJs::createScene());
    playSound(kClickSound);
}

void SceneGameJs::buttonCallbackSelect(eng::Ref*) {
    savCommit();
    scrFadeTo(createCardStageListScene());
    playSound(kClickSound);
}

void SceneGameJs::buttonCallbackOK(eng::Ref*) {
    if (g_pApp) {
        std::string& count = g_pApp->m_dtSav["ALLCLEA_JS"];
        const uint32_t before = ss2ul(count);
        count = ul2ss(before < std::numeric_limits<uint32_t>::max() ? before + 1 : before);
        if (!g_pApp->m_dtSav.save()) eng::debugLog("%s: %d: Err m_dtSav.save()", __func__, __LINE__);
    }
    scrFadeTo(createEndingScene());
}
