// Where each declaration of the game lives against where it is defined. A
// folder's library links only the folders below it (cmake/PetaLayers.cmake),
// so a class, function or variable declared in one folder must be defined in
// that folder or below it: a definition higher up is code that the lower
// folder's callers cannot link. findDeclarationViolations reads the game's
// sources as text, at file scope (column 0), and names each definition that
// sits in a higher folder than its declaration:
//   - a member definition Class::name( whose class a lower header declares;
//   - a free function or variable that a lower header declares at file scope
//     (extern for a variable) and a higher source file defines outside an
//     unnamed namespace and without static.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct DeclarationViolation {
    std::string name;         // Class::member, or the free name
    std::string declaredIn;   // the header, relative to the tree's root
    std::string definedIn;    // the source file, relative to the tree's root
    int line = 0;             // of the definition
};

// Every definition in root/Classes higher than its declaration, with the
// folders ordered as layers (lowest first).
std::vector<DeclarationViolation> findDeclarationViolations(const std::filesystem::path& root,
                                                            const std::vector<std::string>& layers);
