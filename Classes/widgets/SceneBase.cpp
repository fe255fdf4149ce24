#include "widgets/SceneBase.h"

#include "widgets/LayoutGrid.h"
#include "widgets/Navigation.h"
#include "widgets/SaveNotice.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

constexpr int kZBar = 9;

}  // namespace

bool SceneBase::init() { return LayerHardKey::init(); }

void SceneBase::initMap() { scrAddTitleMap(this); }

void SceneBase::initButton() {
    const float w = scrSize().width;
    const eng::Size size(w / 3.0f, w / 7.2f);
    const float y = getGlidPos2(w, 7, 0);
    createButton(scrText("ﾎｰﾑ", "HOME"), eng::Vec2(getGlidPos2(w, 3, 0), y), size, this,
                 [this](eng::Ref* sender) { menuCallbackHome(sender); }, kZBar);
    createButton(scrText("その他", "ETC"), eng::Vec2(getGlidPos2(w, 3, 1), y), size, this,
                 [this](eng::Ref* sender) { menuCallbackEtc(sender); }, kZBar);
    createButton(scrText("ﾀｲﾄﾙ", "TITLE"), eng::Vec2(getGlidPos2(w, 3, 2), y), size, this,
                 [this](eng::Ref* sender) { menuCallbackTitle(sender); }, kZBar);
    // Every menu screen has this bar: a save that failed during play is told
    // on the first one that follows.
    saveNoticeShowIfDue(this);
}

void SceneBase::menuCallbackHome(eng::Ref*) {
    scrPlayClick();
    scrFadeTo(createHomeScene());
}

void SceneBase::menuCallbackEtc(eng::Ref*) {
    scrPlayClick();
    scrFadeTo(createEtcScene());
}

void SceneBase::menuCallbackTitle(eng::Ref*) {
    scrPlayClick();
    scrFadeTo(createTitleScene());
}
