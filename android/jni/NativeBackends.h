// The two engine backends that differ between builds of the library: the
// renderer the frames are drawn with and the audio player. The desktop build
// has no GL surface and no audio device, so it uses the null renderer and the
// recording audio player (NativeBackendsNull.cpp); a device build links the
// GLES renderer and the platform's player instead.
#pragma once

#include <memory>

#include "engine/audio/AudioPlayer.h"
#include "engine/render/Renderer.h"

std::unique_ptr<eng::Renderer> createNativeRenderer();
std::unique_ptr<eng::AudioPlayer> createNativeAudioPlayer();
