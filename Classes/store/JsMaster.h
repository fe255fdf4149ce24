// The card-stage master: "js.strings", one card stage per line as four
// tab-separated columns (id, colour group, rarity class, name; "#" starts a
// comment), read once at start-up into GameApp::m_jsMaster. Also the class
// table: what a stage of each rarity class costs to unlock (and pays on its
// first clear) and which coin badge its locked icon shows.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "store/Js.h"

// Reads "js.strings" through the engine's file utilities into
// g_pApp->m_jsMaster; a missing file leaves the master as it was.
void loadMasterJs();

// The records of a master text, added to master in line order (a later line
// with the same id replaces the earlier one). Lines with an empty id column
// give nothing.
void jsMasterParse(const std::string& text, std::map<std::string, Js>& master);

// Coins of a class ("N" 50 ... "S+" 300); 0 for an unknown class.
int32_t getCoinByClass(const char* cls);
// The badge frame of a class ("etc/coin_050.png" ...); the 50-coin badge for
// an unknown class.
std::string getCoinSpByClass(const char* cls);
