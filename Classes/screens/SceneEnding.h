// The ending, shown after the last normal stage and after the first clear of
// the last card stage: the credit lines roll up the screen, "THANK YOU",
// "FOR" and "PLAYING!!" rise and stop, and three buttons jump in: HOME,
// RATE and MORE APPS. It has no back button and ignores the back key; HOME
// is the only way out.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

class SceneEnding : public eng::Layer {
public:
    // Rolling and rising speed, in points per second.
    static constexpr float kSpeed = 60.0f;
    // Seconds between the starts of two rolling lines.
    static constexpr float kLineInterval = 0.5f;
    // How many intervals after the last rolling line "THANK YOU" starts.
    static constexpr int kClosingGap = 25;

    static eng::Scene* createScene();
    static SceneEnding* create();
    bool init() override;

    // "THANK YOU" has arrived at fArrivedY: "FOR" and "PLAYING!!" stop where
    // they are at that moment, 60 and 120 points below it, and the buttons
    // jump in.
    void stopClosingWords(float fArrivedY);
    void showButtons();

    void menuCallbackHome(eng::Ref* sender);
    void menuCallbackRate(eng::Ref* sender);
    void menuCallbackMoreApp(eng::Ref* sender);

    eng::Label* m_pLblFor = nullptr;
    eng::Label* m_pLblPlaying = nullptr;
};
