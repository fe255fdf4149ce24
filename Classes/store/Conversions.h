// Text conversions every stored number goes through, a millisecond clock and
// a replace-all on text. Numbers are 32-bit on every platform: ss2ul and
// ss2l read decimal text the way a 32-bit strtoul / strtol with base 10
// would (leading white space, an optional sign, digits up to the first
// non-digit; no digits give 0; out of range clamps).
#pragma once

#include <cstdint>
#include <string>

uint32_t ss2ul(const std::string& text);
int32_t ss2l(const std::string& text);
std::string ul2ss(uint32_t value);
std::string l2ss(int32_t value);

// Wall-clock milliseconds modulo 2^32; only differences of readings mean
// anything.
uint32_t millisecondNow();

// Every occurrence of `from` replaced by `to`, scanning on behind each
// inserted text; an empty or null `from` leaves the text as it is.
std::string ssReplace(const std::string& text, const char* from, const char* to);

// The part of `text` from `pos`, at most `len` bytes: shorter at the end of
// the text and empty past it, where std::string::substr would throw.
std::string ssCut(const std::string& text, size_t pos, size_t len);
