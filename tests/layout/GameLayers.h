// The order of the game's folders, lowest first, as the build declares it
// (PETA_GAME_LAYERS in cmake/PetaLayers.cmake), so the include and
// declaration checks read the same one list the build links by.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The folders named by `set(PETA_GAME_LAYERS ...)` in the file; empty when
// the file or the line is missing.
std::vector<std::string> readGameLayers(const std::filesystem::path& cmakeFile);
