// Keyboard and controller focus on whatever screen runs. Every button a tap
// can reach takes focus by itself: menu items, control buttons and the rows
// of table views (FocusRoles.h has the few marks a screen adds). The focus
// moves to the nearest button in a direction, or through the buttons in
// reading order, and a press is a touch at the button's centre through the
// event dispatcher, down with the key and up with it, so a press sounds,
// logs and does exactly what a tap does, a locked stage included.
//
// The frame shows once a key or a controller is used and hides at the next
// touch; the resting mouse shows it on the button under it. A new screen
// starts on its first button (kFocusFirst, else the first in reading
// order), and so does a popup or a row of result buttons that appears.
// Behaviour comes first in the file; drawing is FocusFrame's.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/ui/FocusMap.h"

namespace eng {

class FocusFrame;
class Node;
class Scene;
class ScrollView;

class FocusNavigator {
public:
    // The id of the touches a press makes.
    static constexpr int kTouchId = 1 << 18;

    enum class Action { Up, Down, Left, Right, Next, Previous, Press, Back, PageUp, PageDown };

    // One thing the focus can rest on or press.
    struct Target {
        Node* node = nullptr;
        Rect rect;                   // world space
        ScrollView* view = nullptr;  // the scroll view holding it, if any
        bool focusable = true;       // false for kFocusSkip
    };

    // Hides the frame on every touch that is not its own.
    FocusNavigator();
    ~FocusNavigator();
    FocusNavigator(const FocusNavigator&) = delete;
    FocusNavigator& operator=(const FocusNavigator&) = delete;

    // Once a frame: follows the running screen, keeps the frame on the
    // focused button as it moves.
    void follow();

    // A key or controller button went down with this meaning; false when it
    // does nothing here (Back on a screen without a back button).
    bool begin(Action action);
    // That key went up: a press in progress ends as a tap's release.
    void end();
    // That key was let go without firing (the window lost the focus).
    void cancel();
    // The back key has a button to press on this screen now.
    bool hasBackButton();

    // The mouse rests on a point: the frame goes to the button under it, or
    // hides; nullptr (the mouse left, or went down) hides it.
    void hover(const Vec2* point);
    // A key went elsewhere (a stage's pad): the frame shows from now on,
    // where the focus is, so a pause screen opened by a key shows it at once.
    void reveal() { show(); }
    // Pixels of the picture per design point, to lay the frame's edges on
    // whole pixels; 0 (the default) derives it from the director's frame
    // size, which a whole-number scale in a larger window does not match.
    void setPixelsPerPoint(float pixelsPerPoint) { pixelsPerPoint_ = pixelsPerPoint; }
    void hide();
    bool isShown() const { return shown_; }

    // The focused button while the frame shows, else null; its rectangle in
    // world space and the name a script knows it by (its text, else "tag N",
    // else its kind).
    Node* getShownFocus();
    Rect getFocusRect() const;
    std::string getFocusName() const;

    // What can take focus on the running screen now (tests read it too).
    std::vector<Target> collectTargets() const;

private:
    void followScene();
    // Collects the targets, keeps the focus on one of them (or chooses the
    // first), and returns them.
    std::vector<Target> refresh();
    void show();
    bool move(FocusDirection direction);
    bool step(int delta);
    bool page(int delta);
    void pressDown(const Target& target);
    void placeFrame();
    void focusOn(const Target& target);

    RefPtr<Scene> scene_;
    RefPtr<Node> focused_;
    RefPtr<Node> lastFirst_;
    RefPtr<FocusFrame> frame_;
    bool shown_ = false;
    bool pressing_ = false;
    Vec2 pressPoint_;
    float pixelsPerPoint_ = 0.0f;
};

}  // namespace eng
