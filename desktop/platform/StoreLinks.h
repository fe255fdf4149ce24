// Which links the program is willing to open for the game: http(s) links
// that start with one of our store prefixes, in printable ASCII without
// spaces. The desktop bridge and the web bridge both ask this before they
// hand a link to the system.
#pragma once

#include <string>

bool isOpenableStoreUrl(const std::string& url);
