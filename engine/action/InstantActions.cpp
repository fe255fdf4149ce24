/*
 * Each action here does its whole work in update and ignores the progress value. CallFunc runs its
 * stored function; the others act on target_ and do nothing while it is null.
 */
#include "engine/action/InstantActions.h"

#include "engine/scene/Node.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> fn) { return makeAutoreleased<CallFunc>(std::move(fn)); }
void CallFunc::update(float) {
    // A sequence may update an instant step more than once; call it once.
    if (called_) return;
    // Set before the call, so an update reached from inside fn_ does not run it again.
    called_ = true;
    if (fn_) fn_();
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return makeAutoreleased<RemoveSelf>(cleanup); }
void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

Show* Show::create() { return makeAutoreleased<Show>(); }
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return makeAutoreleased<Hide>(); }
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

Place* Place::create(const Vec2& position) { return makeAutoreleased<Place>(position); }
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

}  // namespace eng
