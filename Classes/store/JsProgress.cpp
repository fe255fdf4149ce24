#include "store/JsProgress.h"

#include <limits>

#include "store/Conversions.h"
#include "store/DataMgr.h"
#include "store/JsMaster.h"
#include "store/SaveSlots.h"

namespace {

const char* const kTypeKey = "TP";
const char* const kDefaultType = "B";

bool isKnownType(const std::string& type) { return type == "B" || type == "R" || type == "Y" || type == "D"; }

std::string& valueOf(DataMgr& store, const Js& js, const char* key) {
    return store[savGetKeyStr(js.id.c_str(), key).c_str()];
}

}  // namespace

std::string jsCurrentType(DataMgr& store) {
    std::string& type = store[kTypeKey];
    if (!isKnownType(type)) type = kDefaultType;
    return type;
}

void jsSetType(DataMgr& store, const std::string& type) { store[kTypeKey] = isKnownType(type) ? type : kDefaultType; }

void jsBuildList(const std::map<std::string, Js>& master, const std::string& type, std::vector<Js>& out) {
    out.clear();
    for (const auto& entry : master) {
        if (entry.second.type == type) out.push_back(entry.second);
    }
}

bool jsIsUnlocked(DataMgr& store, const Js& js) { return ss2ul(valueOf(store, js, "UL")) != 0; }

uint32_t jsClearCount(DataMgr& store, const Js& js) { return ss2ul(valueOf(store, js, "CC")); }

bool jsBuy(DataMgr& store, const Js& js) {
    if (jsIsUnlocked(store, js)) return true;
    const int32_t price = getCoinByClass(js.cls.c_str());
    if (!savSpendCoin(store, static_cast<uint32_t>(price > 0 ? price : 0))) return false;
    valueOf(store, js, "UL") = "1";
    return true;
}

JsClearReward jsRecordClear(DataMgr& store, const Js& js) {
    std::string& count = valueOf(store, js, "CC");
    const uint32_t before = ss2ul(count);
    const uint32_t after = before < std::numeric_limits<uint32_t>::max() ? before + 1 : before;
    count = ul2ss(after);

    JsClearReward reward;
    reward.bFirst = after == 1;
    reward.lCoin = reward.bFirst ? getCoinByClass(js.cls.c_str()) / 2 : kJsReplayReward;
    if (reward.lCoin > 0) savAddCoin(store, static_cast<uint32_t>(reward.lCoin));
    return reward;
}

size_t jsCountCleared(const std::map<std::string, Js>& master, DataMgr& store) {
    size_t cleared = 0;
    for (const auto& entry : master) cleared += jsClearCount(store, entry.second) != 0 ? 1 : 0;
    return cleared;
}

bool jsIsEndingDue(const std::map<std::string, Js>& master, DataMgr& store) {
    if (master.empty() || jsCountCleared(master, store) < master.size()) return false;
    return ss2ul(store["ALLCLEA_JS"]) == 0;
}
