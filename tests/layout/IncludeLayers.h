// The include direction of the source tree. The game's folders form layers
// (PETA_GAME_LAYERS in cmake/PetaLayers.cmake, read by GameLayers.h), and a
// file may include only its own layer and the layers before it, so the
// folders cannot include each other in a circle. The rules, a library of their
// own, include only the engine's base and platform parts; the search (solve),
// a library over them, includes only the rules and those engine parts. The engine
// includes none of the game, and its input and action machinery nothing of
// its scene module, which sits above them. The game host (host/) includes
// none of the desktop's or Android's code. findIncludeViolations reads every
// source file under a tree and names each include against these directions.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct IncludeViolation {
    std::string file;     // relative to the tree's root
    int line = 0;
    std::string include;  // the quoted path as written
    std::string reason;
};

// Every include against the direction in root/Classes, root/engine and root/host, with
// the game's folders ordered as layers (lowest first). A file in a Classes
// folder that is no known layer is reported too, so a new folder has to be
// given its place.
std::vector<IncludeViolation> findIncludeViolations(const std::filesystem::path& root,
                                                    const std::vector<std::string>& layers);
