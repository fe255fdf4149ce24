// Fuzz target: arbitrary bytes through the property-list reader.
#include <cstddef>
#include <cstdint>

#include "engine/assets/Plist.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::setLogSink([](const std::string&) {});
    const eng::PlistValue value = eng::loadPlist(eng::Bytes(data, data + size), "fuzz.plist");
    // Walk the tree so every conversion runs on whatever came out.
    for (const auto& entry : value.asDict()) {
        (void)entry.second.asString();
        (void)entry.second.asInteger();
        (void)entry.second.asBool();
    }
    for (const eng::PlistValue& item : value.asArray()) {
        (void)item.asReal();
    }
    return 0;
}
