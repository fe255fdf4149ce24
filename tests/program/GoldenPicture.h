// Compares a picture the program wrote with the expected one of the same
// name under tests/data/golden. On a difference the test fails and keeps the
// frame in the build's golden-actual folder. With PETA_UPDATE_GOLDEN=1 the
// expected picture is written anew instead (look at it before committing it).
#pragma once

#include <string>

// Checks the 640 x 960 picture at `shot` against golden/`name`.
void expectGoldenPicture(const std::string& shot, const std::string& name);
