// Test helpers of the asset readers: the shared log capture, fixture paths
// and byte conversion.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Bytes.h"
#include "engine/base/Log.h"
#include "tests/support/LogCapture.h"

inline std::string assetData(const std::string& name) {
    return std::string(PETA_TEST_DATA_DIR) + "/assets/" + name;
}

inline eng::Bytes toBytes(const std::string& text) {
    return eng::Bytes(text.begin(), text.end());
}
