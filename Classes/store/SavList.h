// One save slot as the slot list records it: the slot's store name, a name
// nobody sets, the coin balance at the last commit and the date-time of the
// last commit (14 digits).
#pragma once

#include <string>

struct SavList {
    std::string ID;
    std::string NM;
    std::string CN;
    std::string DT;

    void init() {
        ID.clear();
        NM.clear();
        CN.clear();
        DT.clear();
    }
};
