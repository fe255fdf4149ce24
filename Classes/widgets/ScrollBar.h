// The thin bar at the right edge of a vertically scrolling list. It lives in
// the list's scrolling content (so it moves with it and places itself
// against the content offset), is as long as the visible share of the list,
// and is shown only when the list is at least as long as its view. The
// owning screen calls Refresh after building the list and at every scroll
// movement; a fade-out step is due one second after the last refresh.
#pragma once

#include <cstdint>

#include "engine/scene/Scale9Sprite.h"

namespace eng {
class ScrollView;
}

class ScrollBar : public eng::Scale9Sprite {
public:
    // Kind 1: the vertical bar at the right edge (the only kind).
    static constexpr int32_t kTypeVertical = 1;
    static constexpr int kZOrder = 100;
    static constexpr int kTag = 10;
    // Scheduler key of the pending fade-out step.
    static constexpr const char* kFadeOutKey = "ScrollBar.FadeOut";

    // Builds the bar and adds it to the view's content.
    static ScrollBar* create(eng::ScrollView* scrollView, int32_t type);
    ScrollBar(eng::ScrollView* scrollView, int32_t type);

    void Refresh();
    void RefreshScale();
    void RefreshPosition();
    void FadeIn(float dt);
    void FadeOut(float dt);

    // True once a fade-out step has run since the last refresh.
    bool hasFadedOut() const { return m_bFadedOut; }

    int32_t m_lType = 0;
    float m_fFadeDelay = 1.0f;
    float m_fViewLen = 0.0f;
    float m_fContentLen = 0.0f;
    float m_fPrevContentLen = 0.0f;
    float m_fBarLen = 0.0f;
    bool m_bEnabled = true;
    eng::ScrollView* m_pScrollView = nullptr;

private:
    void scheduleFadeOut();

    bool m_bFadedOut = false;
};
