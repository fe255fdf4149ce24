// The local date and time as the bridge reports it: 14 digits,
// YYYYMMDDhhmmss, from the system clock in the local time zone. The desktop
// bridge and the web bridge both read it.
#pragma once

#include <string>

// False, with out left as it was, when the clock cannot be read.
bool localDateTimeText(std::string& out);
