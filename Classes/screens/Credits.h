// The credit lines shown by the credits screen and rolled by the ending:
// who made the pictures, the sounds, the program and the engine, and the
// build line that closes both lists.
#pragma once

#include <list>
#include <string>

// Appends the credit lines, in order, to lines.
void setCredit(std::list<std::string>& lines);

// "build --- " followed by the build's date ("Aug 29 2015") and time.
std::string creditBuildLine();
