#include "desktop/platform/AppPlatformDesktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <utility>

#include "desktop/platform/LocalClock.h"
#include "desktop/platform/StoreLinks.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformSettings.h"
#include "widgets/CopiedNotice.h"

extern char** environ;

namespace {

// One log line for text that may hold line breaks.
std::string oneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

// Copies through a ".part" file next to the target, in blocks of up to 64 KiB: 150,000 bytes take
// reads of 65,536, 65,536 and 18,928, then one of 0 that ends the loop. A false result covers
// failures in opening, reading, writing, closing and renaming.
bool copyFile(const std::string& from, const std::string& to) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return false;
    const std::string partial = to + ".part";
    std::FILE* out = std::fopen(partial.c_str(), "wb");
    bool ok = out != nullptr;
    char buffer[64 * 1024];
    while (ok) {
        const size_t n = std::fread(buffer, 1, sizeof buffer, in);
        if (n == 0) {
            // fread gives 0 both at the end of the file and on an error; only ferror tells them
            // apart.
            ok = !std::ferror(in);
            break;
        }
        ok = std::fwrite(buffer, 1, n, out) == n;
    }
    std::fclose(in);
    // Closing flushes the last buffered bytes, so a full disk may only show up here.
    if (out && std::fclose(out) != 0) ok = false;
    // The rename keeps an older screenshot whole when this copy fails midway.
    if (ok) ok = std::rename(partial.c_str(), to.c_str()) == 0;
    if (!ok) std::remove(partial.c_str());
    return ok;
}

}  // namespace

AppPlatformDesktop::AppPlatformDesktop(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

// Openers still running are left to themselves, so closing the program does not wait for a
// browser.
AppPlatformDesktop::~AppPlatformDesktop() { reapOpeners(); }

bool AppPlatformDesktop::isOpenableUrl(const std::string& url) { return isOpenableStoreUrl(url); }

bool AppPlatformDesktop::getDateTime(std::string& out) {
    if (!fixedDate_.empty()) {
        out = fixedDate_;
        return true;
    }
    return localDateTimeText(out);
}

std::string AppPlatformDesktop::keepScreenshot(const std::string& imagePath) const {
    std::string kept = dataFolder_;
    if (!kept.empty() && kept.back() != '/') kept += '/';
    kept += g_ssScreenshotFile;
    if (imagePath == kept) return kept;
    return copyFile(imagePath, kept) ? kept : std::string();
}

void AppPlatformDesktop::openShareDialog(const std::string& text, const char* imagePath) {
    // Without a window there is no clipboard to put the text on.
    const bool copied = SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
    eng::debugLog("[SHARE] text: %s", oneLine(text).c_str());
    if (copied) {
        eng::debugLog("[SHARE] copied to the clipboard");
        showCopiedNotice(eng::Director::getInstance()->getRunningScene());
    }
    if (!imagePath) return;
    if (imagePath[0] == '\0') {
        eng::warningLog("[SHARE] screenshot: the capture failed");
        return;
    }
    const std::string kept = keepScreenshot(imagePath);
    if (kept.empty()) {
        eng::warningLog("[SHARE] screenshot: cannot keep %s", imagePath);
    } else {
        eng::debugLog("[SHARE] screenshot: %s", kept.c_str());
    }
}

void AppPlatformDesktop::jumpUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        eng::debugLog("[URL] not one of our store links; not opened");
        return;
    }
    reapOpeners();
    if (urlOpener_.empty() || !spawnOpener(url)) {
        eng::debugLog("[URL] %s", url.c_str());
        return;
    }
    eng::debugLog("[URL] opening %s", url.c_str());
}

bool AppPlatformDesktop::spawnOpener(const std::string& url) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    // The opener must not write into our standard output (the driver's
    // report) or read our input.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = urlOpener_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;
    openers_.push_back(pid);
    return true;
}

void AppPlatformDesktop::reapOpeners() {
    std::vector<pid_t> running;
    for (pid_t pid : openers_) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == 0 || (done < 0 && errno == EINTR)) running.push_back(pid);
    }
    openers_.swap(running);
}

void AppPlatformDesktop::showAdBanner() { eng::debugLog("[AD] show banner"); }

void AppPlatformDesktop::showAdIcon() { eng::debugLog("[AD] show icons"); }

void AppPlatformDesktop::hideAdIcon() { eng::debugLog("[AD] hide icons"); }

void AppPlatformDesktop::showAdInterstitial() { eng::debugLog("[AD] show interstitial"); }
