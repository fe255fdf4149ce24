// The director runs the engine: it owns the scheduler, the action manager,
// the event dispatcher and the asset caches, holds the running scene, and
// advances everything by one tick at a time.
//
// One tick is: timers and per-frame callbacks, then actions, then the scene
// fade; the program draws the frame afterwards with drawScene(). The desktop
// ticks 60 times a second; the headless driver ticks exactly 1/60 s at a time.
//
// The director also counts changes to the picture: nodes report every change
// to what they draw (noteSceneChange), and so do scene changes, fades and
// resizes. A window compares the count with the one of its last drawn frame
// and draws only when it moved, so a game at rest draws nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class FileUtils;
class FontCache;
class Renderer;
class Scene;
class Scheduler;
class SpriteFrameCache;
class TextureCache;
class TransitionScene;

enum class ResolutionPolicy { ShowAll };

class Director {
public:
    // The engine's one context, made on first use.
    static Director* getInstance();
    static bool hasInstance();
    // Ends the running scene and frees everything (tests use it between cases).
    static void destroyInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    FileUtils* getFileUtils() const { return fileUtils_.get(); }
    TextureCache* getTextureCache() const { return textureCache_.get(); }
    SpriteFrameCache* getSpriteFrameCache() const { return spriteFrameCache_.get(); }
    FontCache* getFontCache() const { return fontCache_.get(); }

    // The window (or offscreen picture) size in pixels.
    void setFrameSize(const Size& size);
    const Size& getFrameSize() const { return frameSize_; }
    // The design area; with ShowAll the visible size is the design size.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return Vec2(0, 0); }
    Size getWinSize() const { return designSize_; }
    void setContentScaleFactor(float scale) { contentScale_ = scale; }
    float getContentScaleFactor() const { return contentScale_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    void runWithScene(Scene* scene);
    // Replaces the running scene; a TransitionScene fades between the two.
    void replaceScene(Scene* scene);
    // The scene being shown, or during a fade the one that is coming.
    Scene* getRunningScene() const { return running_.get(); }
    bool isTransitioning() const { return transition_ != nullptr; }

    // Stops timers and actions (the frame is still drawn).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Stops and restarts the frame loop: no ticks at all while stopped.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // Advances the engine by dt seconds.
    void mainLoop(float dt);
    // Draws the current frame (the fade included).
    void drawScene(Renderer& renderer);
    uint64_t getTotalFrames() const { return frames_; }

    // One more change to what the next frame shows; nothing without a director.
    static void noteSceneChange();
    // Grows with every change to the picture; equal counts, equal pictures.
    uint64_t getSceneChangeCount() const { return sceneChanges_; }

private:
    Director();
    ~Director();
    void finishTransition();
    void setRunning(Scene* scene);

    std::unique_ptr<FileUtils> fileUtils_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<TextureCache> textureCache_;
    std::unique_ptr<SpriteFrameCache> spriteFrameCache_;
    std::unique_ptr<FontCache> fontCache_;

    RefPtr<Scene> running_;
    RefPtr<Scene> outgoing_;
    RefPtr<TransitionScene> transition_;
    Size frameSize_{640, 960};
    Size designSize_{640, 960};
    float contentScale_ = 1.0f;
    double animationInterval_ = 1.0 / 60.0;
    bool paused_ = false;
    bool animating_ = true;
    uint64_t frames_ = 0;
    uint64_t sceneChanges_ = 0;
    uint64_t transitionStartFrame_ = 0;  // a fade starts counting on the next tick
    // A scene left: once the references the tick handed out are dropped, the
    // pictures only it drew are freed.
    bool sceneLeft_ = false;
};

}  // namespace eng
