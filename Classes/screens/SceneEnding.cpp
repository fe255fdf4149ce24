#include "screens/SceneEnding.h"

#include <list>
#include <string>

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/ui/FocusRoles.h"
#include "platform/AppPlatform.h"
#include "screens/Credits.h"
#include "store/GameApp.h"
#include "widgets/AssetNames.h"
#include "widgets/LayoutGrid.h"
#include "widgets/Navigation.h"
#include "widgets/SceneBase.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

const char* const kEndingMusic = "sound/SHT_A05.m4a";
const char* const kButtonSound = kSoundStrike;
constexpr int kZShade = 2;
constexpr int kZButton = 7;
constexpr int kZText = 11;
constexpr float kButtonDelayStep = 0.4f;
constexpr float kButtonJumpTime = 0.5f;
constexpr float kButtonRestY = 110.0f;

eng::Label* createRisingLabel(eng::Node* parent, const std::string& text, float scale) {
    const eng::Size win = scrSize();
    eng::Label* label = createLabel(kFont, text, eng::TextHAlignment::Left, 0, eng::Vec2(0, 0));
    label->setScale(scale * scrScale());
    label->setPosition(eng::Vec2(win.width / 2.0f, -0.1f * win.height));
    parent->addChild(label, kZText);
    return label;
}

// Waits delay seconds, then moves the label straight up to y at the
// ending's speed.
eng::FiniteTimeAction* riseTo(eng::Node* label, float y, float delay, eng::FiniteTimeAction* then) {
    const eng::Vec2 to(label->getPositionX(), y);
    const float time = label->getPosition().distance(to) / SceneEnding::kSpeed;
    std::vector<eng::FiniteTimeAction*> steps = {eng::DelayTime::create(delay), eng::MoveTo::create(time, to)};
    if (then) steps.push_back(then);
    return eng::Sequence::create(steps);
}

}  // namespace

eng::Scene* SceneEnding::createScene() { return createSceneHolding<SceneEnding>(); }

SceneEnding* SceneEnding::create() { return createInitialised<SceneEnding>(); }

bool SceneEnding::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size win = scrSize();
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 102), win.width, win.height), kZShade);

    std::list<std::string> lines = {"CREDIT", "", ""};
    setCredit(lines);
    lines.insert(lines.end(), {"", "", creditBuildLine()});
    int i = 0;
    for (const std::string& line : lines) {
        eng::Label* label = createRisingLabel(this, line, 1.8f);
        label->runAction(eng::Sequence::create(riseTo(label, 1.1f * win.height, i * kLineInterval, nullptr),
                                               eng::RemoveSelf::create()));
        ++i;
    }

    const int k = static_cast<int>(lines.size()) + kClosingGap;
    const float restY = 0.7f * win.height;
    eng::Label* thankYou = createRisingLabel(this, "THANK YOU", 5.0f);
    m_pLblFor = createRisingLabel(this, "FOR", 5.0f);
    m_pLblPlaying = createRisingLabel(this, "PLAYING!!", 5.0f);
    thankYou->runAction(riseTo(thankYou, restY, k * kLineInterval, eng::CallFunc::create([this, restY] {
                                   stopClosingWords(restY);
                                   showButtons();
                               })));
    m_pLblFor->runAction(riseTo(m_pLblFor, restY, (k + 2) * kLineInterval, nullptr));
    m_pLblPlaying->runAction(riseTo(m_pLblPlaying, restY, (k + 4) * kLineInterval, nullptr));

    if (g_pApp) g_pApp->sndPlayBGM(kEndingMusic, false);
    return true;
}

void SceneEnding::stopClosingWords(float fArrivedY) {
    // Both rise at the same speed as "THANK YOU", two and four intervals
    // behind it. Their moves have not yet taken this frame's step when the
    // arrival is seen, so they are set where that step puts them.
    const float gap = kSpeed * 2.0f * kLineInterval;
    if (m_pLblFor) {
        m_pLblFor->stopAllActions();
        m_pLblFor->setPositionY(fArrivedY - gap);
    }
    if (m_pLblPlaying) {
        m_pLblPlaying->stopAllActions();
        m_pLblPlaying->setPositionY(fArrivedY - 2.0f * gap);
    }
}

void SceneEnding::showButtons() {
    const eng::Size win = scrSize();
    struct Button {
        const char* ja;
        const char* en;
        void (SceneEnding::*handler)(eng::Ref*);
    };
    const Button buttons[] = {
        {"ホーム", "HOME", &SceneEnding::menuCallbackHome},
        {"評価する", "RATE", &SceneEnding::menuCallbackRate},
        {"他の\r\nアプリ", "MORE\r\nAPPS", &SceneEnding::menuCallbackMoreApp},
    };
    int i = 0;
    for (const Button& button : buttons) {
        const float x = getGlidPos(win.width, 3, i);
        const auto handler = button.handler;
        eng::MenuItem* item = createButton(scrText(button.ja, button.en), eng::Vec2(x, -0.1f * win.height),
                                           eng::Size(200, 150), this,
                                           [this, handler](eng::Ref* sender) { (this->*handler)(sender); }, kZButton);
        if (i == 0) eng::addFocusRole(item, eng::kFocusFirst);  // HOME, the way on
        item->runAction(eng::Sequence::create(
            eng::DelayTime::create(kButtonDelayStep * static_cast<float>(i + 1)),
            eng::JumpTo::create(kButtonJumpTime, eng::Vec2(x, kButtonRestY), win.height * 0.1f, 1)));
        ++i;
    }
}

void SceneEnding::menuCallbackHome(eng::Ref*) {
    AppPlatform::showAdInterStitial();
    scrFadeTo(createHomeScene());
    if (g_pApp) g_pApp->sndPlaySnd(kButtonSound);
}

void SceneEnding::menuCallbackRate(eng::Ref*) { AppPlatform::jumpUrlReview(); }

void SceneEnding::menuCallbackMoreApp(eng::Ref*) { AppPlatform::jumpUrlAllApp(); }
