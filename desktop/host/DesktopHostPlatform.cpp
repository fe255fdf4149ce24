#include "desktop/host/DesktopHostPlatform.h"

#include <utility>

#include "desktop/host/QuitSignals.h"
#include "desktop/platform/EnvLanguage.h"

DesktopHostPlatform::DesktopHostPlatform(const std::string& dataFolder, bool openLinks) : bridge_(dataFolder) {
    if (!openLinks) bridge_.setUrlOpener("");
}

eng::LanguageType DesktopHostPlatform::deviceLanguage() const { return desktop::languageFromEnvironment(); }

void DesktopHostPlatform::setExitAdHandler(std::function<void()> onExitAd) {
    commands_.setExitAdHandler(std::move(onExitAd));
}

bool DesktopHostPlatform::quitSignalled() const { return ::quitSignalled(); }

std::unique_ptr<HostPlatform> makeDesktopHostPlatform(const std::string& dataFolder, bool openLinks) {
    return std::make_unique<DesktopHostPlatform>(dataFolder, openLinks);
}
