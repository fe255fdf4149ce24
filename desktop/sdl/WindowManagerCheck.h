// Whether a window manager looks after the window. Under X without one (a
// bare X server, a kiosk, a test display) nobody honours a full-screen
// request: SDL then believes the window has the display's size while it
// keeps its old one, and the picture is laid out for a size it does not
// have. The window does full screen itself in that case.
#pragma once

#include <SDL.h>

// True unless the window is on X and no EWMH window manager announces itself
// on the root window (other video systems always manage their windows).
bool hasWindowManager(SDL_Window* window);
