#include "desktop/play/DisplayPrefs.h"

#include "engine/base/Log.h"

namespace {

const char* const kIntegerScale = "INTEGER_SCALE";

}  // namespace

DisplayPrefs::DisplayPrefs(eng::UserDefaults& userDefaults) : store_(userDefaults) {
    store_.init(kEntry, {kIntegerScale});
    store_.load();
}

bool DisplayPrefs::isIntegerScale() { return store_[kIntegerScale] == "1"; }

bool DisplayPrefs::setIntegerScale(bool on) {
    store_[kIntegerScale] = on ? "1" : "0";
    if (store_.save()) return true;
    eng::warningLog("%s: %d: cannot store %s", __func__, __LINE__, kEntry);
    return false;
}
