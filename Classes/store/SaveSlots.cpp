#include "store/SaveSlots.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/base/Log.h"
#include "store/Conversions.h"
#include "store/GameApp.h"

namespace {

const char* const kSavListName = "DT_AY_SVLIST";

// The slot index a screen asked for, as the list can hold it: anything
// outside 0..4 is slot 0.
int32_t slotIndexOf(int k) { return (k < 0 || k >= kSavSlotCount) ? 0 : k; }

// The list always has a record for every slot, even if nothing loaded it.
void padSavList(std::vector<SavList>& list) {
    while (list.size() < static_cast<size_t>(kSavSlotCount)) {
        SavList empty;
        empty.init();
        list.push_back(empty);
    }
}

void selectSlot(GameApp& app, int k) {
    padSavList(app.m_savList);
    app.m_savIdx = slotIndexOf(k);
    app.m_curSav = &app.m_savList[static_cast<size_t>(app.m_savIdx)];
}

// The record a screen already pointed at: every stored record, the sixth and
// later included, is shown on the save list, and the one the player confirmed
// is the one to act on.
bool pointAtRecord(GameApp& app, int k) {
    padSavList(app.m_savList);
    if (k < 0 || static_cast<size_t>(k) >= app.m_savList.size()) return false;
    app.m_savIdx = k;
    app.m_curSav = &app.m_savList[static_cast<size_t>(k)];
    return true;
}

void saveSlotStore(DataMgr& store) {
    if (!store.save()) eng::debugLog("%s: %d: Err m_dtSav.save()", __func__, __LINE__);
}

}  // namespace

void dtAySavListElmSet(SavList& in, DtAyElm& out) {
    out.init();
    out.addSs("ID", in.ID);
    out.addSs("NM", encSs(in.NM));
    out.addSs("CN", encSs(in.CN));
    out.addSs("DT", encSs(in.DT));
}

void dtAySavListElmGet(DtAyElm& in, SavList& out) {
    std::string id;
    std::string nm;
    std::string cn;
    std::string dt;
    in.getSs("ID", id);
    in.getSs("NM", nm);
    in.getSs("CN", cn);
    in.getSs("DT", dt);
    out.ID = id;
    out.NM = decSs(nm);
    out.CN = decSs(cn);
    out.DT = decSs(dt);
}

void dtaySavListLoad() {
    GameApp& app = *g_pApp;
    DtAy array(app.userDefaults());
    array.init(kSavListName);
    std::list<DtAyElm> elements;
    array.load(elements);

    app.m_savList.clear();
    app.m_savList.reserve(std::max(elements.size(), static_cast<size_t>(kSavSlotCount)));
    for (DtAyElm& element : elements) {
        SavList record;
        record.init();
        dtAySavListElmGet(element, record);
        const size_t index = app.m_savList.size();
        if (!record.ID.empty() && record.ID != savSlotName(static_cast<int32_t>(index))) {
            // The ID names the store a slot writes to and erases: a
            // hand-edited one could aim it at the settings, another entry or
            // another slot's store. Only the name of its own row is taken; the
            // entry it names is left alone, and the slot reads as free.
            eng::debugLog("%s: %d: slot %zu has the id \"%s\", not its slot name; read as a free slot",
                          __func__, __LINE__, index, record.ID.c_str());
            record.init();
        }
        app.m_savList.push_back(record);
    }
    padSavList(app.m_savList);
    // The records were rebuilt: a current slot must point into the new list.
    if (app.m_curSav != nullptr) selectSlot(app, app.m_savIdx);
}

void dtaySavListSave() {
    GameApp& app = *g_pApp;
    std::list<DtAyElm> elements;
    for (SavList& record : app.m_savList) {
        DtAyElm element;
        dtAySavListElmSet(record, element);
        elements.push_back(element);
    }
    DtAy array(app.userDefaults());
    array.init(kSavListName);
    if (!array.save(elements)) eng::debugLog("%s: %d: Err save %s", __func__, __LINE__, kSavListName);
}

std::string savGetKeyStr(int stageNo, const char* key) {
    const std::vector<_StageInfo>& table = g_pApp->m_stageInfo;
    if (stageNo < 1 || static_cast<size_t>(stageNo) > table.size()) return std::string();
    const char* id = table[static_cast<size_t>(stageNo - 1)].id;
    if (id == nullptr) return std::string();
    return savGetKeyStr(id, key);
}

std::string savGetKeyStr(const char* prefix, const char* key) {
    std::string name = prefix != nullptr ? prefix : "";
    name += ':';
    if (key != nullptr) name += key;
    return name;
}

std::string savSlotName(int32_t index) {
    char name[32];
    std::snprintf(name, sizeof name, "SAV_%03ld", static_cast<long>(index));
    return name;
}

std::list<std::string> savKeyList() {
    const GameApp& app = *g_pApp;
    std::list<std::string> keys = {"COIN", "LOGINBONUS"};
    for (size_t n = 1; n <= app.m_stageInfo.size(); ++n) {
        keys.push_back(savGetKeyStr(static_cast<int>(n), "C"));
    }
    keys.push_back("ALLCLEA");
    // The master is a map, so this is ascending byte order of the ids.
    for (const auto& entry : app.m_jsMaster) {
        keys.push_back(savGetKeyStr(entry.first.c_str(), "UL"));
        keys.push_back(savGetKeyStr(entry.first.c_str(), "CC"));
    }
    keys.push_back("ALLCLEA_JS");
    return keys;
}

void savChoose(int k) {
    GameApp& app = *g_pApp;
    selectSlot(app, k);
    const std::list<std::string> keys = savKeyList();
    SavList& record = *app.m_curSav;
    if (record.ID.empty()) {
        // A new slot: it is named and dated in the list right away; its store
        // starts empty and is first written by whoever saves it next.
        record.ID = savSlotName(app.m_savIdx);
        record.DT.clear();
        savNowDateTime(record.DT);
        dtaySavListSave();
        app.m_dtSav.init(record.ID.c_str(), keys);
    } else {
        app.m_dtSav.init(record.ID.c_str(), keys);
        app.m_dtSav.load();
    }
}

void savCommit() {
    GameApp& app = *g_pApp;
    if (app.m_curSav == nullptr || app.m_curSav->ID.empty()) {
        // No slot is in play (none chosen yet, or the current one was just
        // erased): writing would invent a record for a free slot.
        eng::debugLog("%s: %d: no current slot", __func__, __LINE__);
        return;
    }
    app.m_curSav->CN = app.m_dtSav["COIN"];
    savNowDateTime(app.m_curSav->DT);
    // One commit: a kill between the two saves must not leave the list's
    // coin copy ahead of the slot.
    eng::UserDefaults::Batch commit(app.userDefaults());
    dtaySavListSave();
    saveSlotStore(app.m_dtSav);
}

void savDelete(int k) {
    GameApp& app = *g_pApp;
    if (!pointAtRecord(app, k)) {
        eng::debugLog("%s: %d: no slot %d to delete", __func__, __LINE__, k);
        return;
    }
    SavList& record = *app.m_curSav;
    eng::UserDefaults::Batch commit(app.userDefaults());
    if (!record.ID.empty()) {
        app.m_dtSav.init(record.ID.c_str(), savKeyList());
        if (!app.m_dtSav.del()) eng::debugLog("%s: %d: Err m_dtSav.del()", __func__, __LINE__);
    }
    record.init();
    dtaySavListSave();
}

uint32_t savGetCoin(DataMgr& store) { return ss2ul(store["COIN"]); }

void savAddCoin(DataMgr& store, uint32_t amount) {
    const uint64_t sum = uint64_t(savGetCoin(store)) + amount;
    const uint64_t most = std::numeric_limits<uint32_t>::max();
    store["COIN"] = ul2ss(static_cast<uint32_t>(sum < most ? sum : most));
}

bool savSpendCoin(DataMgr& store, uint32_t price) {
    // Balances above the signed range are real (coins saturate at the 32-bit
    // maximum), but a text with a minus sign is a debt, not a fortune.
    if (ss2l(store["COIN"]) < 0) return false;
    const uint32_t balance = savGetCoin(store);
    if (balance < price) return false;
    store["COIN"] = ul2ss(balance - price);
    return true;
}

std::string savCoinText(const std::string& stored) { return ul2ss(ss2ul(stored)); }
