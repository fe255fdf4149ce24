// Just enough JSON reading for the soak: the driver's `dump` is one flat
// object per line, `tree` one array of flat objects, and `store` one object
// with a string value. Fields are found by name; strings are unescaped.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace soak {

// The raw text of field `name` in a flat object (a number, true, false,
// null, or a quoted string with its quotes), or nothing.
std::optional<std::string> rawField(const std::string& object, const std::string& name);
std::optional<long long> intField(const std::string& object, const std::string& name);
std::optional<bool> boolField(const std::string& object, const std::string& name);
std::optional<std::string> stringField(const std::string& object, const std::string& name);

// The objects of a one-line array of flat objects, each as its own text.
std::vector<std::string> splitObjects(const std::string& array);

}  // namespace soak
