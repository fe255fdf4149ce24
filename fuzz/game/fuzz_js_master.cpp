// Fuzz target: arbitrary bytes as the card-stage master "js.strings".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/base/Log.h"
#include "store/JsMaster.h"

namespace {

bool isPlainName(const std::string& id) {
    if (id.empty()) return false;
    for (const char c : id) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::setLogSink([](const std::string&) {});
    std::map<std::string, Js> master;
    jsMasterParse(std::string(reinterpret_cast<const char*>(data), size), master);
    for (const auto& entry : master) {
        // Ids become file names and store keys: nothing else may get through.
        if (entry.first != entry.second.id || !isPlainName(entry.first)) std::abort();
        (void)getCoinByClass(entry.second.cls.c_str());
        (void)getCoinSpByClass(entry.second.cls.c_str());
    }
    return 0;
}
