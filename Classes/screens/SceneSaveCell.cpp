#include "screens/SceneSaveCell.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "screens/SceneSaveDel.h"
#include "store/Conversions.h"
#include "store/DateText.h"
#include "store/GameApp.h"
#include "widgets/NineSprite.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

namespace {

const eng::Size kRowSize(628, 200);
const eng::Vec2 kDeletePos(580, 154);
const eng::Size kDeleteSize(80, 80);
// A backspace (which draws nothing) before the cross, as the row has always had.
const char* const kDeleteText = "\x08×";
const char* const kNoData = "                NO DATA                 ";

eng::Node* addFrame(eng::Node* row, const char* frameName) {
    NineSprite* frame = NineSprite::createWithSpriteFrameName(frameName, 50, 50);
    if (!frame) return nullptr;
    frame->setContentSize(kRowSize);
    frame->setAnchorPoint(eng::Vec2(0, 0));
    frame->setPosition(eng::Vec2(0, 0));
    row->addChild(frame);
    return frame;
}

}  // namespace

SaveListCell* SaveListCell::create() {
    auto* cell = new SaveListCell();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool SaveListCell::init() {
    const eng::Size size = scrSize();
    return initWithColor(eng::Color4B(0, 0, 0, 0), size.width, size.height);
}

void SaveListCell::initView(long slotIndex, bool onDeleteScreen) {
    m_lSavIdx = slotIndex;
    m_bDel = onDeleteScreen;

    addFrame(this, "etc/menu_base_0.png");
    m_pSelected = addFrame(this, "etc/menu_base_1.png");
    selected(false);

    char text[128];
    std::snprintf(text, sizeof text, "No.%2ld", slotIndex + 1);
    showString(0, text);

    if (!g_pApp || slotIndex < 0 || static_cast<size_t>(slotIndex) >= g_pApp->m_savList.size()) return;
    const SavList& record = g_pApp->m_savList[static_cast<size_t>(slotIndex)];
    if (record.ID.empty()) {
        showString(2, kNoData);
        return;
    }

    if (!onDeleteScreen) {
        createButton(kDeleteText, kDeletePos, kDeleteSize, this,
                     [this](eng::Ref* sender) { menuCallbackDelete(sender); }, kZDeleteButton);
    }
    const DateTimeFields dt = dateTimeSplit(record.DT);
    std::snprintf(text, sizeof text, scrText("最終プレイ:%s/%s/%s %s:%s:%s", " LAST PLAY:%s/%s/%s %s:%s:%s"),
                  dt.ssYear.c_str(), dt.ssMonth.c_str(), dt.ssDay.c_str(), dt.ssHour.c_str(), dt.ssMinute.c_str(),
                  dt.ssSecond.c_str());
    showString(1, text);
    std::snprintf(text, sizeof text, scrText("　　コイン:%9ldG", "　　　COIN:%9ldG"),
                  static_cast<long>(ss2ul(record.CN)));
    showString(2, text);
}

void SaveListCell::selected(bool pressed) {
    if (m_pSelected) m_pSelected->setVisible(pressed);
}

void SaveListCell::showString(int line, const char* text) {
    eng::Label* label = scrLabel(text ? text : "");
    label->setScale(2.0f * scrScale());
    label->setAnchorPoint(eng::Vec2(0, 0.5f));
    label->setPosition(eng::Vec2(10, 160.0f - 30.0f * static_cast<float>(line)));
    label->setAlignment(eng::TextHAlignment::Left);
    addChild(label, kZText);
}

void SaveListCell::menuCallbackDelete(eng::Ref*) {
    eng::debugLog("[%s]", "menuCallbackDelete");
    if (g_pApp) g_pApp->m_savIdx = static_cast<int32_t>(m_lSavIdx);
    scrFadeTo(SceneSaveDel::createScene());
    scrPlayClick();
}
