#include "engine/scene/Director.h"

#include "engine/action/ActionManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/FontCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Transition.h"

namespace eng {
namespace {

Director* g_director = nullptr;

// Numbers every node of the tree in draw order (what is drawn later is on top).
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, size_t>& order, size_t& next) {
    const std::vector<Node*>& children = node->getSortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order, next);
}

}  // namespace

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

bool Director::hasInstance() { return g_director != nullptr; }

void Director::destroyInstance() {
    if (!g_director) return;
    Director* d = g_director;
    // Ending the fade first gives the outgoing scene its onExit() and cleanup(); the block below
    // covers just running_.
    if (d->transition_) d->finishTransition();
    if (d->running_) {
        d->running_->onExit();
        d->running_->cleanup();
    }
    d->running_ = nullptr;
    d->outgoing_ = nullptr;
    // Drained while g_director is still set, so a destructor that calls getInstance() here reaches
    // this director and does not create another.
    AutoreleasePool::drain();
    g_director = nullptr;
    delete d;
    AutoreleasePool::drain();
}

Director::Director()
    : fileUtils_(std::make_unique<FileUtils>()),
      scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      textureCache_(std::make_unique<TextureCache>(*fileUtils_)),
      spriteFrameCache_(std::make_unique<SpriteFrameCache>(*fileUtils_, *textureCache_)),
      fontCache_(std::make_unique<FontCache>()) {
    // The dispatcher knows nodes only through this view of the scene graph.
    SceneGraphView view;
    view.isRunning = [](const Node* node) { return node->isRunning(); };
    view.isShown = [](const Node* node) { return node->isRunning() && node->isVisibleInTree(); };
    view.numberInDrawOrder = [this](std::unordered_map<const Node*, size_t>& order) {
        size_t next = 0;
        if (Scene* scene = getRunningScene()) numberInDrawOrder(scene, order, next);
    };
    eventDispatcher_->setSceneGraphView(std::move(view));
}

Director::~Director() {
    // Frames hold textures, actions hold nodes: free in dependency order.
    spriteFrameCache_.reset();
    eventDispatcher_.reset();
    actionManager_.reset();
    scheduler_.reset();
    textureCache_.reset();
}

void Director::noteSceneChange() {
    if (g_director) ++g_director->sceneChanges_;
}

void Director::setFrameSize(const Size& size) {
    frameSize_ = size;
    ++sceneChanges_;
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    designSize_ = Size(width, height);
    ++sceneChanges_;
}

void Director::setRunning(Scene* scene) {
    ++sceneChanges_;
    running_ = scene;
    if (scene && !scene->isRunning()) scene->onEnter();
}

void Director::runWithScene(Scene* scene) {
    // Starts the first scene only; once one is running, the call does nothing and replaceScene()
    // has to be used.
    if (!scene || running_) return;
    setRunning(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (transition_) finishTransition();
    eventDispatcher_->cancelAllTouches();
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        // Both scenes run during the fade; the old one leaves when it ends.
        transition_ = transition;
        transitionStartFrame_ = frames_;
        outgoing_ = running_;
        setRunning(transition->getInScene());
        eventDispatcher_->setTouchEnabled(false);
        return;
    }
    RefPtr<Scene> old = running_;
    if (old) {
        old->onExit();
        old->cleanup();
        sceneLeft_ = true;
    }
    setRunning(scene);
}

void Director::finishTransition() {
    RefPtr<Scene> old = outgoing_;
    outgoing_ = nullptr;
    transition_ = nullptr;
    ++sceneChanges_;
    if (old && old != running_.get()) {
        old->onExit();
        old->cleanup();
        sceneLeft_ = true;
    }
    eventDispatcher_->setTouchEnabled(true);
}

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }

void Director::mainLoop(float dt) {
    if (!animating_) return;
    ++frames_;
    scheduler_->startTick();
    actionManager_->startTick();
    if (!paused_) {
        scheduler_->update(dt);
        actionManager_->update(dt);
        if (transition_ && transitionStartFrame_ != frames_) {
            transition_->advance(dt);
            ++sceneChanges_;  // the fade's cover moved
            if (transition_->isFinished()) finishTransition();
        }
    }
    AutoreleasePool::drain();
    if (sceneLeft_) {
        sceneLeft_ = false;
        textureCache_->releaseUnusedPictures();
    }
}

void Director::drawScene(Renderer& renderer) {
    renderer.beginFrame();
    if (transition_) {
        transition_->drawTransition(renderer, outgoing_.get());
    } else if (running_) {
        running_->visit(renderer, AffineTransform::identity(), 255);
    }
    renderer.endFrame();
}

}  // namespace eng
