/*
 * Routes message boxes to one process-wide handler slot, or to the debug log while the slot is
 * empty.
 */
#include "engine/platform/MessageBox.h"

#include <utility>

#include "engine/base/Log.h"

namespace eng {
namespace {

MessageBoxHandler& installedHandler() {
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

void showMessageBox(const char* message, const char* title) {
    // Null becomes an empty string, because building a std::string from a null pointer is
    // undefined.
    const std::string messageText = message ? message : "";
    const std::string titleText = title ? title : "";
    // Copy, so a handler that replaces itself does not destroy the running call.
    const MessageBoxHandler handler = installedHandler();
    if (handler) {
        handler(messageText, titleText);
        return;
    }
    debugLog("[MessageBox] %s: %s", titleText.c_str(), messageText.c_str());
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler) {
    // The old handler is moved out before the slot is overwritten, so the caller can reinstall it
    // later.
    MessageBoxHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

}  // namespace eng
