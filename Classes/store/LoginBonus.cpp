#include "store/LoginBonus.h"

#include <limits>

#include "store/DateText.h"
#include "store/DateTime.h"

namespace {

constexpr size_t kDateLength = 8;  // YYYYMMDD
constexpr uint64_t kCoinsPerDay = 50;

// The date part of a date-time text as a day number; false when the text is
// too short or the date does not exist.
bool dayNumberOf(const std::string& text, long& day) {
    day = 0;
    if (text.size() < kDateLength) return false;
    DateTime date;
    dateTimeSetDate(text, date);
    return datetime2value(date, day);
}

}  // namespace

LoginBonusDecision decideLoginBonus(const std::string& now, const std::string& last) {
    using Kind = LoginBonusDecision::Kind;
    LoginBonusDecision decision;
    // A short text on either side is a first visit: with no date from the
    // platform the record is overwritten with what it gave, so the next visit
    // with a date starts afresh.
    if (now.size() < kDateLength || last.size() < kDateLength) {
        decision.kind = Kind::FirstVisit;
        return decision;
    }
    // A date of today that does not exist would count as day 0; nothing can
    // be judged from it, and the record of the last grant is kept.
    if (!dayNumberOf(now, decision.dayNow)) {
        decision.kind = Kind::BadDate;
        return decision;
    }
    // A recorded date that does not read would count as day 0 and pay out
    // for every day since the year 1; it is replaced instead.
    if (!dayNumberOf(last, decision.dayLast)) {
        decision.kind = Kind::Damaged;
        return decision;
    }
    if (decision.dayNow <= decision.dayLast) {
        decision.kind = Kind::NoChange;
        return decision;
    }
    decision.kind = Kind::Grant;
    decision.days = static_cast<unsigned long>(decision.dayNow - decision.dayLast);
    return decision;
}

uint32_t loginBonusCoins(unsigned long days) {
    const uint64_t most = std::numeric_limits<uint32_t>::max();
    const uint64_t coins = uint64_t(days) * kCoinsPerDay;
    return static_cast<uint32_t>(coins < most && days < most ? coins : most);
}
