// The game's stores for the stored-text fuzz targets: one GameApp over an
// in-memory user-defaults store and the recording audio player, made on the
// first input and kept for the rest of the run. Each input is written under
// a store key, and the target then reads it back the way the game does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/store/UserDefaults.h"
#include "tests/support/SilentGameApp.h"

class FuzzGame {
public:
    static FuzzGame& get() {
        static FuzzGame game;
        return game;
    }
    GameApp& app() { return *m_app; }
    eng::UserDefaults& store() { return *m_store; }
    // The input as a text stored under key, as a hand-edited or damaged file
    // would hold it.
    void put(const std::string& key, const uint8_t* data, size_t size) {
        m_store->setStringForKey(key, std::string(reinterpret_cast<const char*>(data), size));
    }

private:
    FuzzGame() {
        eng::setLogSink([](const std::string&) {});
        m_store = eng::UserDefaults::open(":memory:");
        m_app = std::make_unique<SilentGameApp>(*m_store, m_audio);
    }
    eng::RecordingAudioPlayer m_audio;
    std::unique_ptr<eng::UserDefaults> m_store;
    std::unique_ptr<GameApp> m_app;
};
