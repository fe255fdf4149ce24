// The desktop's ways into the pad, played through the driver's commands on
// the development stage: every key and controller mapping, the on-screen
// arrow shown pressed while its key holds it, a press released before the
// next frame still stepping once, Escape and P pausing and resuming, focus
// loss and a controller's removal letting go, key repeats ignored, and the
// move preview's marks for straight moves, arcs, bumps and pits, with and
// without a held rock.
#include <gtest/gtest.h>

#include <sstream>

#include "GameplayHarness.h"
#include "desktop/driver/ScriptRunner.h"
#include "desktop/play/DesktopPlay.h"
#include "engine/scene/Sprite.h"
#include "widgets/Chara.h"

namespace {

// dev.tmx: walls (4,5) (6,8); pits (8,3) (2,7) (7,5); a wall ring around 1..9.
class DesktopPadTest : public ::testing::Test {
protected:
    SceneGameDev* start(const PosEx& hero, int32_t dir, std::vector<PosEx> rocks = {}) {
        DevStageSetup setup;
        setup.posHero = hero;
        setup.lDir = dir;
        setup.aryRock = std::move(rocks);
        game = h.start(setup);
        return game;
    }
    // Runs script lines; their output (dump lines) comes back.
    std::string run(const std::string& script) {
        out.str("");
        std::istringstream in(script);
        EXPECT_TRUE(runner.run(in)) << runner.error().line << ": " << runner.error().message;
        return out.str();
    }
    std::string dump() { return run("dump\n"); }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    // The arrow with pad code `code`, in the pad's list order.
    const PushButton& arrow(int32_t code) const {
        static const int32_t kListOrder[] = {3, 1, 2, 6, 4, 5};
        auto it = game->m_listButton.begin();
        for (int32_t c : kListOrder) {
            if (c == code) return *it;
            ++it;
        }
        return game->m_listButton.front();
    }

    GameplayHarness h;
    DesktopPlay play{h.host(), nullptr, false};
    std::ostringstream out;
    ScriptRunner runner{h.host(), out, nullptr};
    SceneGameDev* game = nullptr;

    void SetUp() override { runner.setDesktopPlay(&play); }
};

SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.repeat = repeat;
    event.key.keysym.scancode = scancode;
    return event;
}

}  // namespace

TEST_F(DesktopPadTest, EveryKeyHoldsItsMoveAndShowsItsArrowPressed) {
    ASSERT_NE(start(PosEx(5, 5), kDirRight), nullptr);
    struct Case {
        const char* keys;  // held in this order, let go in reverse
        int32_t code;
    };
    const Case cases[] = {
        {"Q", 3}, {"W", 1}, {"E", 2}, {"A", 6}, {"S", 4}, {"D", 5},
        {"Up", 1}, {"Down", 4}, {"Left", 3}, {"Right", 2},
        {"Left Shift,Left", 6}, {"Right Shift,Right", 5}, {"Left Shift,Up", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        std::vector<std::string> keys;
        std::stringstream list(c.keys);
        for (std::string k; std::getline(list, k, ',');) keys.push_back(k);
        for (const std::string& k : keys) run("keydown " + k + "\n");
        EXPECT_TRUE(has(dump(), "\"key\":" + std::to_string(c.code)));
        EXPECT_TRUE(arrow(c.code).bOn);
        EXPECT_EQ(arrow(c.code).pSprite->getSpriteFrameName(), arrow(c.code).ssImgOn);
        for (auto k = keys.rbegin(); k != keys.rend(); ++k) run("keyup " + *k + "\n");
        EXPECT_TRUE(has(dump(), "\"key\":0"));
        EXPECT_FALSE(arrow(c.code).bOn);
        EXPECT_EQ(arrow(c.code).pSprite->getSpriteFrameName(), arrow(c.code).ssImgOff);
    }
}

TEST_F(DesktopPadTest, EveryControllerButtonHoldsItsMove) {
    ASSERT_NE(start(PosEx(5, 5), kDirRight), nullptr);
    const std::pair<const char*, int32_t> cases[] = {{"dpup", 1},         {"dpdown", 4},
                                                     {"dpleft", 3},       {"dpright", 2},
                                                     {"leftshoulder", 6}, {"rightshoulder", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        run(std::string("button ") + c.first + " down\n");
        EXPECT_TRUE(has(dump(), "\"key\":" + std::to_string(c.second)));
        EXPECT_TRUE(arrow(c.second).bOn);
        run(std::string("button ") + c.first + " up\n");
        EXPECT_TRUE(has(dump(), "\"key\":0"));
    }
}

TEST_F(DesktopPadTest, KeysAndTouchesShareTheListOrderAndAnyReleaseClears) {
    ASSERT_NE(start(PosEx(5, 5), kDirRight), nullptr);
    // Back (a finger) comes after Front (a key) in the list: Back wins.
    run("keydown W\ndown 1 192 53.3\n");
    EXPECT_TRUE(has(dump(), "\"key\":4"));
    run("keyup W\n");
    EXPECT_TRUE(has(dump(), "\"key\":0")) << "any release clears";
    EXPECT_TRUE(arrow(4).bOn) << "the finger still holds Back";
    run("up 1 192 53.3\n");
    // A key on the arrow a finger holds: the arrow stays pressed until both let go.
    run("down 1 192 160\nkeydown Up\nup 1 192 160\n");
    EXPECT_TRUE(arrow(1).bOn);
    run("keyup Up\n");
    EXPECT_FALSE(arrow(1).bOn);
}

TEST_F(DesktopPadTest, APressReleasedBeforeTheNextFrameStepsExactlyOnce) {
    struct Case {
        const char* name;
        const char* press;
    };
    const Case cases[] = {
        {"key", "keydown W\nkeyup W\n"},
        {"touch", "down 0 192 160\nup 0 192 160\n"},
        {"controller", "button dpup down\nbutton dpup up\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(start(PosEx(5, 2), kDirUp), nullptr);
        run(c.press);
        run("wait 1.5\n");
        EXPECT_TRUE(has(dump(), "\"hero\":[5,3]")) << dump();
    }
    // A press during a step is still ignored.
    ASSERT_NE(start(PosEx(5, 2), kDirUp), nullptr);
    run("press W\nframes 5\nkeydown D\nkeyup D\nwait 1.5\n");
    const std::string after = dump();
    EXPECT_TRUE(has(after, "\"hero\":[5,3]")) << after;
    EXPECT_TRUE(has(after, "\"dir\":1")) << after;
}

TEST_F(DesktopPadTest, AKeyStartsTheStepInTheNextFrameAsATouchDoesAndHoldingKeepsStepping) {
    // Input to motion, in frames: the step starts in the first frame after
    // the press, and the hero's picture moves from the frame after that (an
    // action started in a frame takes its first step in the next), the same
    // for a key and a touch.
    struct Latency {
        int toStep = -1;
        int toMotion = -1;
    };
    auto measure = [this](const std::string& press) {
        Latency l;
        EXPECT_NE(start(PosEx(5, 2), kDirUp), nullptr);
        const eng::Vec2 before = game->m_pYB->getPosition();
        run(press);
        for (int frame = 1; frame <= 10 && l.toMotion < 0; ++frame) {
            run("frames 1\n");
            if (l.toStep < 0 && game->isStepRunning()) l.toStep = frame;
            if (game->m_pYB->getPosition() != before) l.toMotion = frame;
        }
        return l;
    };
    const Latency key = measure("keydown W\n");
    run("keyup W\n");
    const Latency touch = measure("down 0 192 160\n");
    run("up 0 192 160\n");
    EXPECT_EQ(key.toStep, 1);
    EXPECT_EQ(key.toStep, touch.toStep);
    EXPECT_EQ(key.toMotion, touch.toMotion);
    EXPECT_LE(key.toMotion, 2);

    ASSERT_NE(start(PosEx(5, 2), kDirUp), nullptr);
    run("keydown W\nwait 0.65\nkeyup W\nwait 1\n");
    EXPECT_TRUE(has(dump(), "\"hero\":[5,5]")) << "held through three steps: " << dump();
}

TEST_F(DesktopPadTest, EscapeAndPPauseAndResumeAndControllerStartToo) {
    ASSERT_NE(start(PosEx(5, 5), kDirRight), nullptr);
    for (const char* pause : {"press Escape\n", "press P\n", "button start down\nbutton start up\n"}) {
        SCOPED_TRACE(pause);
        run(pause);
        EXPECT_TRUE(has(dump(), "\"pause\":true"));
        // The desktop's pause screen names the keys under its buttons.
        EXPECT_EQ(GameHarness::labels(game, "Move: QWE/ASD or arrows  Catch: Space  Resume: Esc").size(), 1u);
        run(pause);
        EXPECT_TRUE(has(dump(), "\"pause\":false"));
    }
    // Backspace keeps the back key's meaning, which is nothing in a stage.
    run("press Backspace\nbutton b down\nbutton b up\n");
    EXPECT_TRUE(has(dump(), "\"pause\":false"));
    // While paused, move keys do nothing, and keys let go there are not stuck.
    run("press Escape\nkeydown W\nframes 30\n");
    EXPECT_TRUE(has(dump(), "\"key\":0"));
    run("keyup W\npress Escape\nwait 1\n");
    EXPECT_TRUE(has(dump(), "\"hero\":[5,5]"));
}

TEST_F(DesktopPadTest, CatchKeysAndButtonGrabAndLetGo) {
    ASSERT_NE(start(PosEx(5, 5), kDirRight, {PosEx(6, 5)}), nullptr);
    run("press Space\n");
    EXPECT_TRUE(has(dump(), "\"held\":[6,5]"));
    run("press Return\n");
    EXPECT_TRUE(has(dump(), "\"held\":null"));
    run("button a down\nbutton a up\n");
    EXPECT_TRUE(has(dump(), "\"held\":[6,5]"));
}

TEST_F(DesktopPadTest, FocusLossAndControllerRemovalLetGoAndRepeatsAreIgnored) {
    ASSERT_NE(start(PosEx(5, 5), kDirRight), nullptr);
    run("keydown W\nbutton dpdown down\n");
    EXPECT_TRUE(has(dump(), "\"key\":4"));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    play.handleEvent(focus);
    EXPECT_TRUE(has(dump(), "\"key\":0"));
    for (const PushButton& b : game->m_listButton) EXPECT_FALSE(b.bOn);
    EXPECT_EQ(play.input().getHeldCount(), 0u);

    // Unplugging the controller lets go of what it held.
    run("keyup W\nbutton dpdown up\nbutton leftshoulder down\n");
    EXPECT_TRUE(has(dump(), "\"key\":6"));
    SDL_JoystickDetachVirtual(0);
    SDL_GameControllerUpdate();
    for (SDL_Event e; SDL_PollEvent(&e);) play.handleEvent(e);
    EXPECT_TRUE(has(dump(), "\"key\":0"));

    // A system repeat of a held key is not a new press.
    play.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    play.handleEvent(keyEvent(SDL_KEYUP, SDL_SCANCODE_W));
    h.clearLog();
    play.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, 1));
    EXPECT_TRUE(has(dump(), "\"key\":0"));
    EXPECT_EQ(h.countLog("ブレードボタンON"), 0u);
}

TEST_F(DesktopPadTest, PreviewMarksComeFromTheRules) {
    struct Case {
        const char* name;
        PosEx hero;
        int32_t dir;
        std::vector<PosEx> rocks;
        bool bHold;
        const char* arrow;  // hover point of the arrow
        const char* marks;
    };
    const Case cases[] = {
        {"straight", PosEx(5, 5), kDirRight, {}, false, "192 160", "[[6,5,\"end\"]]"},
        {"arc", PosEx(5, 5), kDirRight, {}, false, "320 160", "[[6,5,\"path\"],[6,4,\"end\"]]"},
        {"bump", PosEx(5, 5), kDirLeft, {}, false, "192 160", "[[4,5,\"bump\"]]"},
        {"pit", PosEx(6, 5), kDirRight, {}, false, "192 160", "[[7,5,\"pit\"]]"},
        {"held straight", PosEx(2, 2), kDirRight, {PosEx(3, 2)}, true, "192 160", "[[4,2,\"end\"],[3,2,\"end\"]]"},
        {"held into a pit", PosEx(5, 5), kDirRight, {PosEx(6, 5)}, true, "192 160", "[[7,5,\"pit\"],[6,5,\"end\"]]"},
        {"held rock bumps", PosEx(2, 5), kDirRight, {PosEx(3, 5)}, true, "192 160", "[[4,5,\"bump\"]]"},
        {"held arc into a wall", PosEx(2, 2), kDirRight, {PosEx(3, 2)}, true, "320 160",
         "[[3,1,\"path\"],[3,0,\"bump\"],[3,2,\"path\"]]"},
        {"held arc", PosEx(2, 2), kDirRight, {PosEx(3, 2)}, true, "64 160",
         "[[3,3,\"end\"],[3,4,\"end\"],[3,2,\"path\"]]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(start(c.hero, c.dir, c.rocks), nullptr);
        if (c.bHold) run("press Space\n");
        run(std::string("hover ") + c.arrow + "\n");
        EXPECT_TRUE(has(dump(), std::string("\"preview\":") + c.marks)) << dump();
        run("hover 600 900\n");
        EXPECT_TRUE(has(dump(), "\"preview\":[]"));
    }
}

TEST_F(DesktopPadTest, TabPreviewsAMoveKeyInsteadOfMakingItAndTouchesNeverPreview) {
    ASSERT_NE(start(PosEx(5, 5), kDirRight), nullptr);
    run("keydown Tab\nkeydown W\nwait 0.5\n");
    std::string d = dump();
    EXPECT_TRUE(has(d, "\"preview\":[[6,5,\"end\"]]")) << d;
    EXPECT_TRUE(has(d, "\"hero\":[5,5]")) << "previewing does not move";
    EXPECT_TRUE(has(d, "\"key\":0"));
    run("keyup W\nkeyup Tab\n");
    EXPECT_TRUE(has(dump(), "\"preview\":[]"));
    // A finger on an arrow holds it; nothing is marked.
    run("down 1 192 160\n");
    EXPECT_TRUE(has(dump(), "\"preview\":[]"));
    run("up 1 192 160\n");
    // The marks go while paused.
    run("hover 192 160\npress Escape\n");
    EXPECT_TRUE(has(dump(), "\"preview\":[]"));
}

TEST_F(DesktopPadTest, TheLeftStickActsAsTheArrowKeysWithoutFlicker) {
    ASSERT_NE(start(PosEx(5, 5), kDirRight), nullptr);
    auto tilt = [this](Uint8 axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = 3;
        e.caxis.axis = axis;
        e.caxis.value = value;
        play.handleEvent(e);
    };
    const struct {
        Uint8 axis;
        Sint16 value;
        int32_t key;
    } steps[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, -20000, 3},  // left: LFront
        {SDL_CONTROLLER_AXIS_LEFTX, -12000, 3},  // easing off a little keeps it held
        {SDL_CONTROLLER_AXIS_LEFTX, -5000, 0},   // nearly centred lets go
        {SDL_CONTROLLER_AXIS_LEFTY, -20000, 1},  // up: Front
        {SDL_CONTROLLER_AXIS_LEFTY, 0, 0},
        {SDL_CONTROLLER_AXIS_LEFTY, 20000, 4},   // down: Back
        {SDL_CONTROLLER_AXIS_RIGHTX, 30000, 4},  // the right stick does nothing
        {SDL_CONTROLLER_AXIS_LEFTY, 0, 0},
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, 2},   // right: RFront
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.axis) + " " + std::to_string(s.value));
        tilt(s.axis, s.value);
        EXPECT_TRUE(has(dump(), "\"key\":" + std::to_string(s.key)));
    }
}
