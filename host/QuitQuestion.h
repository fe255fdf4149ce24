// The quit question of a host whose platform hands it the back key's
// "ExitAd" command (the desktop's; on a phone that command is the
// activity's business). It asks "Quit Peta's Relay?" with QUIT and CANCEL,
// in a small dialog in the game's own style laid over whatever screen runs. While it is open it takes every touch, and the
// desktop's keys answer it (Enter quits; Escape or Backspace cancels). It
// opens once: the second "ExitAd" of the same key release, from a screen's
// scrolling content layer, finds it open already. If the screen under it is
// replaced (the loading picture giving way to the title), the dialog moves
// on to the new screen.
#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace eng {
class Layer;
}

class QuitQuestion {
public:
    // onQuit: what QUIT does (the host saves and closes the game).
    explicit QuitQuestion(std::function<void()> onQuit);
    ~QuitQuestion();
    QuitQuestion(const QuitQuestion&) = delete;
    QuitQuestion& operator=(const QuitQuestion&) = delete;

    // Opens the dialog over the running screen; nothing when it is open.
    void open();
    bool isOpen() const { return m_bOpen; }
    // CANCEL: the dialog closes and the game goes on.
    void cancel();
    // QUIT: the dialog closes and onQuit runs.
    void confirm();
    // Keeps an open dialog on the running screen (called every frame).
    void followRunningScene();

private:
    void attach();

    std::function<void()> m_fnOnQuit;
    eng::RefPtr<eng::Layer> m_pDialog;
    bool m_bOpen = false;
};
