// The game on a web page: the SDL window is the page's canvas, kept at the
// page's size (portrait or landscape, the picture shown whole and
// letterboxed), SDL events in, 60 ticks a second from the browser's clock,
// and a frame drawn only when the picture changed. The browser calls
// runFrame() once per display refresh (emscripten_set_main_loop).
//
// Touches: every finger is a touch of its own, as on a phone; a finger never
// also makes a mouse click (SDL is told not to turn touches into mouse
// events). The page being hidden is the game going to the background, and
// its save folder is copied to the browser's storage then.
#pragma once

#include <memory>
#include <string>

#include "desktop/play/DesktopPlay.h"
#include "desktop/sdl/FramePacer.h"
#include "desktop/sdl/SdlInput.h"
#include "desktop/sdl/SdlWindow.h"
#include "host/GameHost.h"

namespace web {

class WebGame {
public:
    // Null, with a log line, when the canvas could not be opened. seed: a
    // seed for every random source (a reproducible game), or negative for none.
    static std::unique_ptr<WebGame> start(const std::string& resourcesDir, const std::string& dataDir, long seed);

    void runFrame();
    void setPageHidden(bool hidden);

    GameHost& host() { return *m_host; }
    // What reached the game so far, for the page's tests: finger touches
    // begun and mouse presses.
    int fingersDown() const { return m_nFingersDown; }
    int mousePresses() const { return m_nMousePresses; }
    // Frames drawn so far.
    int framesDrawn() const { return m_nFramesDrawn; }
    // Fingers (and the mouse button) down now.
    int touchesDown() const { return static_cast<int>(m_input.getActiveTouchCount()); }

private:
    explicit WebGame(std::unique_ptr<desktop::SdlWindow> window);
    void takeEvents();
    void followPageSize();

    std::unique_ptr<desktop::SdlWindow> m_window;
    std::unique_ptr<GameHost> m_host;
    std::unique_ptr<DesktopPlay> m_play;
    desktop::SdlInputTranslator m_input;
    desktop::TickClock m_clock{GameHost::kFrameSeconds};
    double m_lastSeconds = 0.0;
    bool m_bRedraw = true;
    bool m_bHidden = false;
    uint64_t m_drawnChanges = 0;
    int m_nFingersDown = 0;
    int m_nMousePresses = 0;
    int m_nFramesDrawn = 0;
};

}  // namespace web
