// The window's own settings, kept in a user-defaults entry of their own,
// "DT_DESKTOP" (one "key TAB value" line per setting, as the game's stores
// are written), so the game's settings entry "DT_MGR" is never touched:
//   "INTEGER_SCALE"  "1" shows the largest whole-number scale that fits.
// The phone has no such settings; an empty or missing entry reads as off.
#pragma once

#include "store/DataMgr.h"

namespace eng {
class UserDefaults;
}

class DisplayPrefs {
public:
    static constexpr const char* kEntry = "DT_DESKTOP";

    explicit DisplayPrefs(eng::UserDefaults& userDefaults);

    bool isIntegerScale();
    // Changes the setting and writes the entry; false when the write failed.
    bool setIntegerScale(bool on);

private:
    DataMgr store_;
};
