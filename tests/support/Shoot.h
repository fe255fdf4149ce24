// Shoot: the one step every screenshot tool repeats: draw the running scene
// into an offscreen renderer and write the frame as a PNG into the output
// folder, printing the path written so a run lists its pictures.
#pragma once

#include <string>

namespace desktop {
class SdlRenderer;
}  // namespace desktop

// Draws the running scene into renderer and writes it to dir/name. Prints the
// path on success; on failure says "<tool>: cannot write <path>" on stderr
// and returns false.
bool shoot(desktop::SdlRenderer& renderer, const std::string& dir, const std::string& name, const char* tool);
