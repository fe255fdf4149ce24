// The save slots' clock is the platform's: the slot store declares
// savNowDateTime, and the platform, one layer up, answers it.
#include "platform/AppPlatform.h"
#include "store/SaveSlots.h"

void savNowDateTime(std::string& out) { AppPlatform::getDateTime(out); }
