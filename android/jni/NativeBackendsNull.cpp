#include "android/jni/NativeBackends.h"

#include "engine/audio/RecordingAudioPlayer.h"

std::unique_ptr<eng::Renderer> createNativeRenderer() { return std::make_unique<eng::NullRenderer>(); }

std::unique_ptr<eng::AudioPlayer> createNativeAudioPlayer() { return std::make_unique<eng::RecordingAudioPlayer>(); }
