// One card stage of the card-stage master ("js.strings"): its id, colour
// group, rarity class and display name.
#pragma once

#include <string>

struct Js {
    std::string id;
    std::string type;
    std::string cls;
    std::string name;

    void init() {
        id.clear();
        type.clear();
        cls.clear();
        name.clear();
    }
};
