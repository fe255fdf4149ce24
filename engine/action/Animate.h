// Frame animation: shows a list of sprite frames on a sprite, each for the
// same delay, a number of loops. When it ends or is stopped it puts back the
// frame that was shown before it started (when asked to).
#pragma once

#include <vector>

#include "engine/action/Action.h"

namespace eng {

class SpriteFrame;

class Animation : public Ref {
public:
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);
    ~Animation() override;

    const std::vector<SpriteFrame*>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    bool getRestoreOriginalFrame() const { return restore_; }
    float getDuration() const { return delay_ * static_cast<float>(frames_.size()) * static_cast<float>(loops_); }

    Animation(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

private:
    std::vector<SpriteFrame*> frames_;  // retained
    float delay_;
    unsigned loops_;
    bool restore_ = false;
};

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return animation_; }

    explicit Animate(Animation* animation);

private:
    Animation* animation_;        // retained
    SpriteFrame* original_ = nullptr;  // retained while running
    int shown_ = -1;
};

}  // namespace eng
