// Asset names that many screens share, written once: the game's bitmap font
// and the strike sound that every button click (and the hero's bump) plays.
#pragma once

inline constexpr const char* kFont = "fonts/PixelMplus12.fnt";
inline constexpr const char* kSoundStrike = "sound/strike1.m4a";
