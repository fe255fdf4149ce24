#include "widgets/ScrollBar.h"

#include "engine/action/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/ui/ScrollView.h"

namespace {

const char* const kBarImage = "image/scrollbar/bar.png";
constexpr float kBarWidth = 12.0f;
constexpr float kFadeInDuration = 0.1f;

float contentHeightOf(const eng::ScrollView* view) {
    const eng::Node* container = view ? view->getContainer() : nullptr;
    return container ? container->getContentSize().height : 0.0f;
}

}  // namespace

ScrollBar* ScrollBar::create(eng::ScrollView* scrollView, int32_t type) {
    auto* bar = new ScrollBar(scrollView, type);
    bar->autorelease();
    return bar;
}

ScrollBar::ScrollBar(eng::ScrollView* scrollView, int32_t type) {
    init();
    m_lType = type;
    m_fFadeDelay = 1.0f;
    m_fViewLen = m_fContentLen = m_fPrevContentLen = m_fBarLen = 0.0f;
    m_bEnabled = true;
    m_pScrollView = scrollView;

    // Without the picture the bar stays an empty, invisible nine-slice.
    initWithFile(kBarImage);
    if (m_pScrollView) m_fViewLen = m_pScrollView->getViewSize().height;
    m_fContentLen = m_fPrevContentLen = contentHeightOf(m_pScrollView);

    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    Refresh();
    if (m_pScrollView) m_pScrollView->addChild(this, kZOrder, kTag);
    scheduleFadeOut();
}

void ScrollBar::scheduleFadeOut() {
    scheduleOnce([this](float dt) { FadeOut(dt); }, m_fFadeDelay, kFadeOutKey);
}

void ScrollBar::Refresh() {
    if (getScaleX() == 0.0f || getScaleY() == 0.0f) FadeIn(0.0f);
    unscheduleAllCallbacks();
    scheduleFadeOut();
    m_bFadedOut = false;
    m_fContentLen = contentHeightOf(m_pScrollView);
    setVisible(m_fContentLen >= m_fViewLen);
    RefreshScale();
    RefreshPosition();
}

void ScrollBar::RefreshScale() {
    m_fPrevContentLen = m_fContentLen;
    // An empty list (hidden anyway) gets no bar rather than an endless one.
    m_fBarLen = m_fContentLen > 0.0f ? m_fViewLen / m_fContentLen * m_fViewLen : 0.0f;
    setContentSize(eng::Size(kBarWidth, m_fBarLen));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
}

void ScrollBar::RefreshPosition() {
    if (!m_pScrollView) return;
    const float cw = m_pScrollView->getContainer() ? m_pScrollView->getContainer()->getContentSize().width : 0.0f;
    const float ch = contentHeightOf(m_pScrollView);
    const float vw = m_pScrollView->getViewSize().width;
    const float vh = m_pScrollView->getViewSize().height;
    const eng::Vec2 offset = m_pScrollView->getContentOffset();
    const float ox = offset.x;
    const float oy = offset.y;
    const float bw = getContentSize().width;
    const float bh = getContentSize().height;

    // r runs from 1 at the top of the list to 0 at its bottom. A list exactly
    // as long as its view cannot scroll: it counts as being at the top.
    const float range = ch - vh;
    const float r = range != 0.0f ? -oy / range : 1.0f;
    const float y = (vh - oy) - vh * (1 - r) + (0.5 - r) * bh;
    const float x = vw - bw / 2;
    setPosition(eng::Vec2(x, y));
    eng::debugLog("Pos(%.2f, %.2f)  TargetSize(%.2f, %.2f)  TargetViewSize(%.2f, %.2f)  TargetOffset(%.2f, %.2f)", x, y,
                  cw, ch, vw, vh, ox, oy);
}

void ScrollBar::FadeIn(float) {
    if (!m_bEnabled) return;
    runAction(eng::ScaleTo::create(kFadeInDuration, 1.0f, 1.0f));
}

void ScrollBar::FadeOut(float) {
    if (!m_bEnabled) return;
    // The bar stays shown: the step marks the fade as done but keeps the
    // full scale, so the player can always see there is more to scroll.
    // FadeIn puts back (1, 1) should anything have collapsed the bar.
    m_bFadedOut = true;
}
