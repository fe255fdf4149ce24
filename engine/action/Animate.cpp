/*
 * Plays a list of frames on a sprite by turning progress into a frame index. The Animation holds
 * the frames and timing, while each Animate keeps the state of its own run: the frame shown
 * beforehand and the index shown now. On a target that is not a sprite it runs its time without
 * effect.
 */
#include "engine/action/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace eng {

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    return makeAutoreleased<Animation>(frames, delayPerUnit, loops);
}

Animation::Animation(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops)
    : delay_(delayPerUnit), loops_(loops) {
    for (SpriteFrame* f : frames) {
        // Null frames are dropped and so add nothing to the duration.
        if (!f) continue;
        f->retain();
        frames_.push_back(f);
    }
}

Animation::~Animation() {
    for (SpriteFrame* f : frames_) f->release();
}

Animate* Animate::create(Animation* animation) { return makeAutoreleased<Animate>(animation); }

// The animation must not be null. Its duration is read once here, so a later setLoops does not
// change this action's length.
Animate::Animate(Animation* animation) : ActionInterval(animation->getDuration()), animation_(animation) {
    animation_->retain();
}

Animate::~Animate() {
    animation_->release();
    if (original_) original_->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Gives back the frame held from an earlier run that was not stopped.
    if (original_) original_->release();
    original_ = nullptr;
    shown_ = -1;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        original_ = sprite->getSpriteFrame();
        if (original_) original_->retain();
    }
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (sprite && animation_->getRestoreOriginalFrame() && original_) sprite->setSpriteFrame(original_);
    if (original_) original_->release();
    original_ = nullptr;
    // Comes last because it clears target_, which the restore above needs.
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    const size_t n = frames.size();
    const unsigned loops = std::max(1u, animation_->getLoops());
    // Frame k of a loop shows from k·delay to (k + 1)·delay.
    const double units = static_cast<double>(t) * static_cast<double>(n) * loops;
    // With 4 frames, 2 loops and t = 0.625, units is 5 and the index is 5 % 4 = 1. The small
    // addition stops rounding from showing the previous frame at a boundary, and t = 1 is handled
    // apart because the remainder would wrap to frame 0.
    size_t index = t >= 1.0f ? n - 1 : static_cast<size_t>(std::floor(units + 1e-6)) % n;
    if (static_cast<int>(index) != shown_) {
        shown_ = static_cast<int>(index);
        sprite->setSpriteFrame(frames[index]);
    }
}

}  // namespace eng
