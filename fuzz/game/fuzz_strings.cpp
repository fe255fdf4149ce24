// Fuzz target: arbitrary bytes as a "Localizable.strings" file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "platform/LocalizeController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::setLogSink([](const std::string&) {});
    LocalizeController::Table table;
    const size_t count = LocalizeController::parseStrings(std::string(reinterpret_cast<const char*>(data), size), table);
    // A later key overwrites an earlier one, so the table never holds more.
    if (table.size() > count) std::abort();
    for (const auto& entry : table) {
        // A value cannot hold a double quote, and its "\n" pairs are gone.
        if (entry.second.find('"') != std::string::npos) std::abort();
        (void)LocalizeController::replace(entry.second, "\n", "\\n");
    }
    return 0;
}
