// What the desktop's keys mean on their one path into the game
// (desktop/play/PadBindings.h): the hardware keys and the full-screen toggle.
#include "desktop/play/PadBindings.h"

#include <gtest/gtest.h>

namespace {

SDL_KeyboardEvent keyDown(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = 0, Uint8 repeat = 0) {
    SDL_KeyboardEvent e{};
    e.type = SDL_KEYDOWN;
    e.keysym.sym = sym;
    e.keysym.scancode = scancode;
    e.keysym.mod = mod;
    e.repeat = repeat;
    return e;
}

TEST(PadBindings, BackAndMenuKeysByPositionOrSymbol) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode scancode;
        eng::KeyCode code;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, eng::KeyCode::Back},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, eng::KeyCode::Back},
        {SDLK_UNKNOWN, SDL_SCANCODE_AC_BACK, eng::KeyCode::Back},
        {SDLK_MENU, SDL_SCANCODE_MENU, eng::KeyCode::Menu},
        {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, eng::KeyCode::Menu},
        {SDLK_F1, SDL_SCANCODE_F1, eng::KeyCode::Menu},
        {SDLK_F1, SDL_SCANCODE_UNKNOWN, eng::KeyCode::Menu},  // a symbol alone
        {SDLK_a, SDL_SCANCODE_A, eng::KeyCode::None},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, eng::KeyCode::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
        EXPECT_EQ(engineKeyFor(keyDown(c.sym, c.scancode).keysym), c.code);
    }
    // Off the pad, the back key also cancels the quit question.
    EXPECT_EQ(keyMeaning(SDL_SCANCODE_BACKSPACE, false).engineKey, eng::KeyCode::Back);
    EXPECT_TRUE(keyMeaning(SDL_SCANCODE_BACKSPACE, false).bCancel);
}

TEST(PadBindings, F11OrAltEnterTogglesFullScreenOnceAPress) {
    EXPECT_TRUE(isFullscreenToggle(keyDown(SDLK_F11, SDL_SCANCODE_F11)));
    EXPECT_FALSE(isFullscreenToggle(keyDown(SDLK_F11, SDL_SCANCODE_F11, 0, 1))) << "auto-repeat";
    EXPECT_TRUE(isFullscreenToggle(keyDown(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT)));
    EXPECT_TRUE(isFullscreenToggle(keyDown(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_RALT)));
    EXPECT_FALSE(isFullscreenToggle(keyDown(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LCTRL)));
    EXPECT_FALSE(isFullscreenToggle(keyDown(SDLK_RETURN, SDL_SCANCODE_RETURN)));
}

}  // namespace
