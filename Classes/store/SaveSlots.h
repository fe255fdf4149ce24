// The five save slots. The slot list (GameApp::m_savList) says which slots
// are in use, their coins at the last commit and when they were last played;
// it is stored as the record array "DT_AY_SVLIST", one line of four pairs
// (ID verbatim, NM / CN / DT as hex text) per slot. Each slot in use keeps
// its progress in a store of its own, "SAV_000" to "SAV_004", bound to
// GameApp::m_dtSav when the slot is chosen. Keys of that store that belong to
// a stage are the stage id, a colon and the key ("stg_f_1:C").
//
// Also here: the coin balance of a slot store, whose arithmetic saturates
// instead of wrapping.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "store/DataMgr.h"
#include "store/DtAy.h"
#include "store/SavList.h"

constexpr int32_t kSavSlotCount = 5;

// Slot list <-> "DT_AY_SVLIST". Loading keeps every stored record and pads
// the list to five; saving writes the whole list.
void dtaySavListLoad();
void dtaySavListSave();
// One record <-> one record-array element ("ID", "NM", "CN", "DT").
void dtAySavListElmSet(SavList& in, DtAyElm& out);
void dtAySavListElmGet(DtAyElm& in, SavList& out);

// Stage id of normal stage stageNo (1-based) + ":" + key; empty for a number
// outside the stage table.
std::string savGetKeyStr(int stageNo, const char* key);
// prefix + ":" + key (card-stage ids with "UL" and "CC").
std::string savGetKeyStr(const char* prefix, const char* key);

// "SAV_%03ld" of a slot index.
std::string savSlotName(int32_t index);
// The keys of a slot store, in stored order: "COIN", "LOGINBONUS", the clear
// count of every normal stage, "ALLCLEA", "UL" and "CC" of every card stage
// in id order, "ALLCLEA_JS".
std::list<std::string> savKeyList();

// Makes slot k the current slot (an index outside 0..4 is taken as 0): a
// free slot gets its name and date and the list is saved, with an empty slot
// store that is not written yet; a slot in use has its store loaded.
void savChoose(int k);
// Copies "COIN" and the date into the current slot's record, saves the slot
// list, then the slot store. Does nothing before a slot is chosen.
void savCommit();
// Erases the record at k of the slot list, as shown on the save list (its
// store emptied and flushed, its record freed) and saves the list; m_dtSav is
// left bound to the erased slot. An index past the list erases nothing.
void savDelete(int k);

// The platform's date-time text (14 digits) into out; out is kept when the
// platform has none. Defined in platform/SaveClock.cpp, above the stores.
void savNowDateTime(std::string& out);

// The balance "COIN" of a slot store as an unsigned number (empty or bad
// text reads as 0).
uint32_t savGetCoin(DataMgr& store);
// Adds to "COIN", saturating at the largest 32-bit value.
void savAddCoin(DataMgr& store, uint32_t amount);
// Takes price from "COIN" when the balance covers it; false, with the
// balance unchanged, when it does not or when the stored text is negative.
bool savSpendCoin(DataMgr& store, uint32_t price);
// A stored coin text as the number shown to the player ("" and "00"-decoded
// empty text show as "0").
std::string savCoinText(const std::string& stored);
