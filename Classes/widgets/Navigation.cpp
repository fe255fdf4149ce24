#include "widgets/Navigation.h"

#include <array>
#include <cstddef>

#include "engine/base/Log.h"

namespace {

constexpr std::size_t kScreenCount = static_cast<std::size_t>(NavScreen::Ending) + 1;

// Filled once at start-up by the app; read on every screen change.
std::array<ScreenFactory, kScreenCount>& factories() {
    static std::array<ScreenFactory, kScreenCount> table{};
    return table;
}

}  // namespace

void registerScreenFactory(NavScreen screen, ScreenFactory factory) {
    factories()[static_cast<std::size_t>(screen)] = factory;
}

eng::Scene* createNavScene(NavScreen screen) {
    const ScreenFactory factory = factories()[static_cast<std::size_t>(screen)];
    if (factory == nullptr) {
        eng::debugLog("%s: %d: Err no screen registered for %d", __func__, __LINE__, static_cast<int>(screen));
        return nullptr;
    }
    return factory();
}
