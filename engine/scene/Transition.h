// Scene changes. A TransitionFade passed to Director::replaceScene fades the
// old scene to a colour over the first half of its duration and the new scene
// in over the second half. Touches are ignored while it runs.
#pragma once

#include "engine/scene/Scene.h"

namespace eng {

class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return inScene_; }
    float getDuration() const { return duration_; }
    // Seconds since the fade began.
    double getElapsed() const { return elapsed_; }
    void advance(float dt) { elapsed_ += dt; }
    bool isFinished() const;
    ~TransitionScene() override;

    // Draws the frame the fade shows now.
    virtual void drawTransition(Renderer& renderer, Scene* outgoing) = 0;

protected:
    TransitionScene(float duration, Scene* inScene);

private:
    float duration_;
    Scene* inScene_;  // retained
    double elapsed_ = 0.0;
};

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    const char* getNodeKind() const override { return "transition"; }
    void drawTransition(Renderer& renderer, Scene* outgoing) override;
    // Opacity of the colour over the picture now (0 … 255).
    uint8_t getCoverOpacity() const;

    TransitionFade(float duration, Scene* scene, const Color3B& color)
        : TransitionScene(duration, scene), color_(color) {}

private:
    Color3B color_;
};

}  // namespace eng
