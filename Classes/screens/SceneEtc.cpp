#include "screens/SceneEtc.h"

#include "platform/AppPlatform.h"
#include "screens/SceneCredit.h"
#include "screens/StageListParts.h"
#include "store/GameApp.h"
#include "widgets/AssetNames.h"
#include "widgets/LayoutGrid.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

const char* const kButtonSound = kSoundStrike;
constexpr int kZList = 6;
constexpr int kZRowLabel = 2;
constexpr int kZButton = 7;
constexpr int kRows = 7;

void playButtonSound() {
    if (g_pApp) g_pApp->sndPlaySnd(kButtonSound);
}

}  // namespace

// ---- SceneEtc --------------------------------------------------------------

eng::Scene* SceneEtc::createScene() { return createSceneHolding<SceneEtc>(); }

SceneEtc* SceneEtc::create() { return createInitialised<SceneEtc>(); }

bool SceneEtc::init() {
    if (!SceneBase::init()) return false;
    initMap();
    initButton();

    eng::ScrollView* view = addMenuListView(this, this, kZList);
    fillListView(view, LayerEtc::create(), menuListViewHeight(scrSize()));
    return true;
}

// ---- LayerEtc --------------------------------------------------------------

LayerEtc* LayerEtc::create() { return createInitialised<LayerEtc>(); }

bool LayerEtc::init() {
    if (!SceneBase::init()) return false;
    const float w = scrSize().width;
    const float rowH = (w - 5.0f) / 7.2f;
    // Rows are placed against a content of seven rows; the content then
    // shrinks to six rows without moving them.
    m_sizeContent = eng::Size(w, rowH * kRows);
    setContentSize(m_sizeContent);
    const auto rowY = [&](int n) { return m_sizeContent.height - getGlidPos2(w, kRows, n) + 2.0f; };
    const auto addEmptyRow = [&](int n, float scale) {
        eng::Label* label = createLabel(kFont, "", eng::TextHAlignment::Center, 0, eng::Vec2(0, 0));
        label->setScale(scale * scrScale());
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(eng::Vec2(w / 2.0f, rowY(n)));
        addChild(label, kZRowLabel);
    };

    int n = 0;
    addEmptyRow(n++, 2.0f);

    const eng::Size buttonSize(w * 4.0f / 5.0f, rowH - 5.0f);
    struct Row {
        const char* ja;
        const char* en;
        void (LayerEtc::*handler)(eng::Ref*);
    };
    const Row rows[] = {
        {"シェア", "SHARE", &LayerEtc::menuCallbackShare},
        {"他のアプリ", "MORE APP", &LayerEtc::menuCallbackMoreApp},
        {"評価する", "RATE", &LayerEtc::menuCallbackRate},
        {"クレジット", "CREDIT", &LayerEtc::menuCallbackCredit},
    };
    for (const Row& row : rows) {
        const auto handler = row.handler;
        createButton(scrText(row.ja, row.en), eng::Vec2(getGlidPos2(w, 1, 0), rowY(n)), buttonSize, this,
                     [this, handler](eng::Ref* sender) { (this->*handler)(sender); }, kZButton);
        ++n;
    }

    addEmptyRow(n++, 3.0f);
    m_sizeContent = eng::Size(w, rowH * 6.0f);
    setContentSize(m_sizeContent);
    return true;
}

void LayerEtc::menuCallbackShare(eng::Ref*) {
    playButtonSound();
    AppPlatform::sclShare(nullptr, false);
}

void LayerEtc::menuCallbackMoreApp(eng::Ref*) {
    playButtonSound();
    AppPlatform::jumpUrlAllApp();
}

void LayerEtc::menuCallbackRate(eng::Ref*) {
    playButtonSound();
    AppPlatform::jumpUrlReview();
}

void LayerEtc::menuCallbackCredit(eng::Ref*) {
    playButtonSound();
    scrFadeTo(SceneCredit::createScene());
}
