// The daily login bonus as a plain rule: from the platform's date-time text
// of now and the stored text of the last grant, what the home screen does.
// Only the dates (the first eight characters: year 4, month 2, day 2) count;
// every calendar day since the last grant is worth 50 coins.
#pragma once

#include <cstdint>
#include <string>

struct LoginBonusDecision {
    enum class Kind {
        FirstVisit,  // no grant recorded yet, or no date from the platform: record now, no coins
        BadDate,     // the platform's date does not exist: nothing happens
        Damaged,     // the recorded date cannot be read: record now, no coins
        NoChange,    // same day, or the clock went back: nothing happens
        Grant,       // record now and grant `days` × 50 coins
    };
    Kind kind = Kind::NoChange;
    unsigned long days = 0;  // for Grant: whole days since the last grant
    long dayNow = 0;         // day numbers of the two dates when both read
    long dayLast = 0;
};

LoginBonusDecision decideLoginBonus(const std::string& now, const std::string& last);

// 50 coins a day, stopping at the largest balance instead of wrapping.
uint32_t loginBonusCoins(unsigned long days);
