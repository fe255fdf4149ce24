#include "desktop/platform/LocalClock.h"

#include <ctime>

bool localDateTimeText(std::string& out) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32];
    if (!localtime_r(&now, &local) || std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local) == 0) return false;
    out = text;
    return true;
}
