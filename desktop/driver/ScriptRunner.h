// The scripted driver: runs a script of commands against the hosted game,
// one command a line, and prints what the script asks for on the output
// stream. A line that cannot run stops the script with a message naming the
// line (the program then exits with 2).
#pragma once

#include <SDL.h>

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

class DesktopPlay;
class GameHost;
class VirtualController;

struct ScriptError {
    int line;
    std::string message;
};

class ScriptRunner {
public:
    // Writes a PNG of the current frame; false (with a reason) when it cannot.
    using ShotFunction = std::function<bool(const std::string& path, std::string& reason)>;

    // Runs the game in real time for that many seconds, as a window does.
    using LiveFunction = std::function<void(double seconds)>;

    ScriptRunner(GameHost& host, std::ostream& out, ShotFunction shot);
    ~ScriptRunner();

    // Keys, buttons and hover go through play (the window's own, when a
    // window shows the script); without one the runner keeps its own.
    void setDesktopPlay(DesktopPlay* play) { play_ = play; }

    // What `live S` does; without one it advances S seconds of game time,
    // as `wait S` does.
    void setLiveFunction(LiveFunction live) { live_ = std::move(live); }

    // Runs every line; true when all succeeded (or `quit` was reached).
    bool run(std::istream& script);
    // The same over lines from nextLine, which answers false at the end.
    bool run(const std::function<bool(std::string& line)>& nextLine);
    const ScriptError& error() const { return error_; }
    // Runs one line (exposed for tests); false on error.
    bool runLine(const std::string& line, int lineNumber);
    bool quitRequested() const { return quit_; }

private:
    bool fail(int line, const std::string& message);
    DesktopPlay& play();
    // A key event as the window's keyboard makes it, with the modifiers the
    // script holds down.
    void sendKey(Uint32 type, SDL_Scancode scancode);
    bool runKeyCommand(const std::string& cmd, const std::string& name, int line);
    // `hint`: asks the stage for a hint, waits for the answer and prints it.
    bool runHint(int line);

    GameHost& host_;
    std::ostream& out_;
    ShotFunction shot_;
    LiveFunction live_;
    ScriptError error_{0, ""};
    bool quit_ = false;
    DesktopPlay* play_ = nullptr;
    std::unique_ptr<DesktopPlay> ownPlay_;
    std::unique_ptr<VirtualController> controller_;
    Uint16 mods_ = KMOD_NONE;
};
