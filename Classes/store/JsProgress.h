// JsProgress: the card stages' progress in the current slot store, as plain
// functions over the store and the card-stage master, so the list screen,
// the card stage and the driver share one set of rules: which colour group
// the list shows ("TP"), the list of that group, whether a stage is bought
// ("UL") and how often it was cleared ("CC"), buying a stage with coins, the
// reward of a clear, and whether the card-stage ending is due.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "store/Js.h"

class DataMgr;

// The colour group the list shows: "TP" of the store when it is one of "B",
// "R", "Y", "D"; otherwise "B", which is then stored under "TP".
std::string jsCurrentType(DataMgr& store);
// Sets "TP"; an unknown group is stored as "B".
void jsSetType(DataMgr& store, const std::string& type);

// Empties out and appends, in ascending id order, every record of master
// whose colour group is type.
void jsBuildList(const std::map<std::string, Js>& master, const std::string& type, std::vector<Js>& out);

// The stage was bought ("UL" reads as non-zero).
bool jsIsUnlocked(DataMgr& store, const Js& js);
// How often the stage was cleared ("CC"; empty or bad text is 0).
uint32_t jsClearCount(DataMgr& store, const Js& js);

// Buys a locked stage: takes the class price from "COIN" and stores "1"
// under "UL". False, with nothing changed, when the balance is too small.
// A stage already bought is not charged again (true).
bool jsBuy(DataMgr& store, const Js& js);

// What one clear pays.
struct JsClearReward {
    bool bFirst = false;  // this was the stage's first clear
    int32_t lCoin = 0;    // coins credited
};
// The clear price of a first clear is half the class price; every later
// clear pays 25.
constexpr int32_t kJsReplayReward = 25;
// Books one clear of js: "CC" raised by one, the reward added to "COIN".
// Both saturate rather than wrap. No commit.
JsClearReward jsRecordClear(DataMgr& store, const Js& js);

// How many stages of the master have been cleared at least once.
size_t jsCountCleared(const std::map<std::string, Js>& master, DataMgr& store);
// Every stage of the master is cleared and the card-stage ending was never
// reached ("ALLCLEA_JS" reads as 0).
bool jsIsEndingDue(const std::map<std::string, Js>& master, DataMgr& store);
