#include "engine/scene/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/base/TimeEpsilon.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/QuadBuilder.h"

namespace eng {

TransitionScene::TransitionScene(float duration, Scene* inScene) : duration_(duration), inScene_(inScene) {
    // Keeps the incoming scene alive until the transition itself is destroyed.
    if (inScene_) inScene_->retain();
}

TransitionScene::~TransitionScene() {
    if (inScene_) inScene_->release();
}

bool TransitionScene::isFinished() const { return elapsed_ + kTimeEpsilon >= duration_; }

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::black());
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* fade = makeAutoreleased<TransitionFade>(duration, scene, color);
    fade->init();
    return fade;
}

uint8_t TransitionFade::getCoverOpacity() const {
    const float d = getDuration();
    // Avoids a division by zero; a fade without length shows no cover.
    if (d <= 0.0f) return 0;
    const double t = std::clamp(getElapsed() / d, 0.0, 1.0);
    // Rises to full at half time and falls again: a quarter of the way through, cover is 0.5 and
    // the result 128.
    const double cover = t < 0.5 ? t * 2.0 : (1.0 - t) * 2.0;
    return static_cast<uint8_t>(std::lround(std::clamp(cover, 0.0, 1.0) * 255.0));
}

void TransitionFade::drawTransition(Renderer& renderer, Scene* outgoing) {
    // The scene changes exactly when the cover reaches 255, so the switch is not seen.
    const bool firstHalf = getElapsed() < getDuration() / 2.0;
    Scene* shown = firstHalf ? outgoing : getInScene();
    if (shown) shown->visit(renderer, AffineTransform::identity(), 255);
    const Size size = Director::getInstance()->getVisibleSize();
    Vertex quad[6];
    buildQuad(quad, AffineTransform::identity(), Rect(0, 0, size.width, size.height), 0, 0, 1, 1,
              Color4B(color_.r, color_.g, color_.b, getCoverOpacity()));
    renderer.drawTriangles(nullptr, quad, 6);
}

}  // namespace eng
