#include "desktop/platform/StoreLinks.h"

#include <cstring>

#include "platform/PlatformSettings.h"

namespace {

bool startsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

}  // namespace

bool isOpenableStoreUrl(const std::string& url) {
    bool ours = false;
    for (const char* prefix : {g_ssReviewUrlPrefix, g_ssAllAppUrlPrefix}) {
        const bool web = startsWith(prefix, "https://") || startsWith(prefix, "http://");
        if (web && startsWith(url, prefix)) ours = true;
    }
    if (!ours) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c >= 0x7F) return false;
    }
    return true;
}
