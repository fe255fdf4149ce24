// The pixels of a PNG file as RGBA bytes, row after row, for the tests that
// compare a picture the program wrote with a committed one. Header only: the
// tests that include it link SDL2_image.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <string>

// The picture at path as RGBA bytes with its size, or empty when it cannot be read.
inline std::string readRgbaPixels(const std::string& path, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return "";
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return "";
    width = rgba->w;
    height = rgba->h;
    std::string pixels;
    for (int y = 0; y < rgba->h; ++y) {
        pixels.append(static_cast<const char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                      static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}
