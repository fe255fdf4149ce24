// Input translation: synthetic SDL events in, the engine's touches out (as
// listeners hear them), with the show-all mapping in between.
#include "desktop/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"

namespace {

using desktop::InputAction;
using desktop::SdlInputTranslator;

// Coordinates are window pixels with y running down. A which of 0 stands for an ordinary mouse;
// SDL_TOUCH_MOUSEID marks one imitated from a finger.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The left button is reported as held in each of these events, even where a test has not pressed
// it. The translator must therefore go by the presses it accepted, not by this state.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, so x 0.5 is pixel 640 in a window 1280
// wide. The default device only has to differ from SDL_MOUSE_TOUCHID.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Keycode and scancode are set separately because a key may have only one of them, such as
// SDL_SCANCODE_AC_BACK with SDLK_UNKNOWN below.
SDL_Event key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN, Uint16 mod = 0,
              Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// For a size change data1 and data2 are the new width and height; losing focus uses neither.
SDL_Event windowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

// Records what the game's listeners would hear, one line per callback.
class InputTest : public ::testing::Test {
protected:
    // Starts from a new director, so no listener of an earlier test is still registered. The
    // callbacks capture this and append to heard_; TearDown destroys the director before the
    // fixture itself goes away.
    void SetUp() override {
        eng::Director::destroyInstance();
        dispatcher_ = eng::Director::getInstance()->getEventDispatcher();
        auto* touches = eng::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](eng::Touch* t, eng::Event*) {
            record("began", t);
            return true;
        };
        touches->onTouchMoved = [this](eng::Touch* t, eng::Event*) { record("moved", t); };
        touches->onTouchEnded = [this](eng::Touch* t, eng::Event*) { record("ended", t); };
        touches->onTouchCancelled = [this](eng::Touch* t, eng::Event*) { record("cancelled", t); };
        dispatcher_->addEventListenerWithFixedPriority(touches, 1);
        auto* keys = eng::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](eng::KeyCode code, eng::Event*) {
            heard_.push_back("key " + std::to_string(static_cast<int>(code)));
        };
        dispatcher_->addEventListenerWithFixedPriority(keys, 1);
    }
    void TearDown() override { eng::Director::destroyInstance(); }

    // Writes "what id x y" with default stream formatting, so whole coordinates appear without
    // decimals and can be compared as text.
    void record(const char* what, eng::Touch* t) {
        std::ostringstream line;
        line << what << " " << t->getId() << " " << t->getLocation().x << " " << t->getLocation().y;
        heard_.push_back(line.str());
    }
    InputAction feed(const SDL_Event& e) { return input_.handleEvent(e, *dispatcher_); }
    // Hands over the lines and leaves heard_ empty, so each check covers only what was heard since
    // the one before.
    std::vector<std::string> take() { return std::exchange(heard_, {}); }

    // A 1280 × 960 window: the design area is x 320 … 960 at scale 1.
    SdlInputTranslator input_{1280, 960};
    // Borrowed from the director that SetUp creates; not to be used after TearDown.
    eng::EventDispatcher* dispatcher_ = nullptr;
    std::vector<std::string> heard_;
};

using Lines = std::vector<std::string>;

// The design area starts at pixel x 320 and y turns over: a press at (420, 60) becomes 420 − 320 =
// 100 and 960 − 60 = 900. Movement before the press and after the release yields no line.
TEST_F(InputTest, LeftMouseButtonIsTouchZeroInDesignPoints) {
    feed(mouseMotion(400, 400));  // not pressed: nothing
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 420, 60));
    feed(mouseMotion(430, 70));
    feed(mouseMotion(430, 70));  // no change: no move
    feed(mouseButton(SDL_MOUSEBUTTONUP, 440, 80));
    feed(mouseMotion(450, 90));
    EXPECT_EQ(take(), (Lines{"began 0 100 900", "moved 0 110 890", "ended 0 120 880"}));
}

// SDL can mirror a finger as a mouse and a mouse as a finger, marking the copies with special
// device ids. Accepting them would turn one contact into two touches. The count of 0 shows that
// they don't occupy an id either.
TEST_F(InputTest, OtherButtonsAndMouseCopiesOfFingersAreIgnored) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_RIGHT));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 500, 500, SDL_BUTTON_RIGHT));
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    feed(mouseMotion(510, 510, SDL_TOUCH_MOUSEID));
    feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(input_.getActiveTouchCount(), 0u);
}

// Whether a touch counts is settled where it begins. One that starts at x 100, left of the area,
// stays dropped even after moving inside. One that starts inside keeps reporting outside, with
// unclamped coordinates: 300 − 320 = −20.
TEST_F(InputTest, TouchesBegunOnABorderAreDroppedButOnesLeavingTheAreaStillEnd) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 500));  // left border
    feed(mouseMotion(400, 500));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 400, 500));
    EXPECT_TRUE(take().empty());

    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 330, 480));
    feed(mouseMotion(300, 480));  // into the border
    feed(mouseButton(SDL_MOUSEBUTTONUP, 290, 480));
    EXPECT_EQ(take(), (Lines{"began 0 10 480", "moved 0 -20 480", "ended 0 -30 480"}));
}

// The mouse has id 0 and each accepted finger takes the lowest free id from 1 up, whatever SDL's
// finger id is. Finger 9001 gets 1, 42 is dropped without using an id, and 43 gets 2. When 9001
// lifts, 1 is free and 44 takes it.
TEST_F(InputTest, FingersAreTouchesOfTheirOwnBesideTheMouse) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 480));
    feed(finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));   // x 640, y 240
    feed(finger(SDL_FINGERDOWN, 42, 0.75f, 0.5f));     // x 960 is past the right edge: border
    feed(finger(SDL_FINGERDOWN, 43, 0.625f, 0.5f));    // x 800
    feed(finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f));    // the dropped finger stays dropped
    feed(finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f));
    feed(finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    feed(finger(SDL_FINGERDOWN, 44, 0.5f, 0.75f));     // takes the free id 1 again
    feed(mouseButton(SDL_MOUSEBUTTONUP, 640, 480));
    EXPECT_EQ(take(), (Lines{"began 0 320 480", "began 1 320 720", "began 2 480 480", "moved 1 320 480",
                             "ended 1 320 480", "began 1 320 240", "ended 0 320 480"}));
    // Fingers 43 and 44 are still down; the mouse and 9001 have ended and 42 never counted.
    EXPECT_EQ(input_.getActiveTouchCount(), 2u);
}

// Each open touch is cancelled at its last position, in order of id. The releases that follow find
// no touch to end, so listeners hear one closing call per touch and not both "cancelled" and
// "ended".
TEST_F(InputTest, LosingFocusCancelsTouchesInProgress) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 480));
    feed(finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f));
    feed(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 640, 480));
    feed(finger(SDL_FINGERUP, 5, 0.5f, 0.25f));
    EXPECT_EQ(take(), (Lines{"began 0 320 480", "began 1 320 720", "cancelled 0 320 480", "cancelled 1 320 720"}));
}

TEST_F(InputTest, KeysAreNotTheTranslatorsAndTheCloseButtonQuits) {
    // Keys take the one path through desktop/play/PlayInput: none is heard here.
    for (const SDL_Scancode scancode : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_F1, SDL_SCANCODE_F11}) {
        EXPECT_EQ(feed(key(SDL_KEYDOWN, SDLK_UNKNOWN, scancode)), InputAction::None);
        EXPECT_EQ(feed(key(SDL_KEYUP, SDLK_UNKNOWN, scancode)), InputAction::None);
    }
    EXPECT_EQ(feed(key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT)), InputAction::None);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(feed(quit), InputAction::Quit);
    EXPECT_TRUE(take().empty());
}

// At 320 × 480 the scale is 320 / 640 = 0.5 and there are no borders. Pixel (10, 10) then maps to
// x 10 / 0.5 = 20 and y (480 − 10) / 0.5 = 940, where the old size would have put it in the left
// border.
TEST_F(InputTest, ResizingChangesTheMappingOfLaterEvents) {
    EXPECT_EQ(feed(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 320, 480)), InputAction::Resized);
    EXPECT_FLOAT_EQ(input_.getMapping().getScale(), 0.5f);
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    EXPECT_EQ(take(), (Lines{"began 0 20 940", "ended 0 20 940"}));
}

}  // namespace

namespace {

TEST_F(InputTest, HighDensityOutputMapsWindowCoordinatesThroughTheRenderersPicture) {
    // A 640 × 480 window drawn at 1280 × 960 pixels, at a whole-number scale.
    input_.followOutput(desktop::ShowAllMapping::wholeNumberScale(1280, 960), 640, 480);
    EXPECT_FLOAT_EQ(input_.getMapping().getScale(), 1.0f);
    // Window (180, 30) is output pixel (360, 60): design (40, 900).
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 180, 30));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 180, 30));
    EXPECT_EQ(take(), (Lines{"began 0 40 900", "ended 0 40 900"}));
}

TEST_F(InputTest, AFreeMouseHoversAndAPressedOneDoesNot) {
    auto freeMotion = [](int x, int y) {
        SDL_Event e = mouseMotion(x, y);
        e.motion.state = 0;
        return e;
    };
    std::vector<std::string> hovers;
    input_.setHoverListener([&hovers](const eng::Vec2* p) {
        hovers.push_back(p ? std::to_string(static_cast<int>(p->x)) + " " + std::to_string(static_cast<int>(p->y))
                           : "none");
    });
    feed(freeMotion(420, 60));                // free, on the picture
    feed(freeMotion(10, 60));                 // on the border
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 420, 60));
    feed(mouseMotion(430, 70));               // dragging: a touch, no hover
    feed(mouseButton(SDL_MOUSEBUTTONUP, 430, 70));
    feed(windowEvent(SDL_WINDOWEVENT_LEAVE));
    // Let go on the picture, the mouse rests there again.
    EXPECT_EQ(hovers, (Lines{"100 900", "none", "none", "110 890", "none"}));
}

}  // namespace
