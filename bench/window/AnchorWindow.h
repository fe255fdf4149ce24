// The window both raw SDL anchors draw in: the game's size and flags, with
// the accelerated renderer the game asks for first.
#pragma once

#include <SDL.h>

#include <cstdio>

// False, with the reason on standard error, when either cannot be made.
inline bool openAnchorWindow(const char* program, SDL_Window*& window, SDL_Renderer*& renderer) {
    window = SDL_CreateWindow("anchor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 960,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer) return true;
    std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
    return false;
}
