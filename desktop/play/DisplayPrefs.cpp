#include "desktop/play/DisplayPrefs.h"

#include "engine/base/Log.h"

namespace {

const char* const kIntegerScale = "INTEGER_SCALE";

}  // namespace

DisplayPrefs::DisplayPrefs(eng::UserDefaults& userDefaults) : m_store(userDefaults) {
    m_store.init(kEntry, {kIntegerScale});
    m_store.load();
}

bool DisplayPrefs::isIntegerScale() { return m_store[kIntegerScale] == "1"; }

bool DisplayPrefs::setIntegerScale(bool on) {
    m_store[kIntegerScale] = on ? "1" : "0";
    if (m_store.save()) return true;
    eng::warningLog("%s: %d: cannot store %s", __func__, __LINE__, kEntry);
    return false;
}
