// The resident memory a process holds at its peak, measured one piece of
// work at a time: startResidentPeak() returns what earlier work freed to
// the system and sets the kernel's high-water mark back to what the process
// holds now; residentPeakMegabytes() then reads the mark. The solver's
// table and its benchmark report this, what the machine had to give, rather
// than the capacity the search's tables asked for.
#pragma once

#include <malloc.h>

#include <fstream>
#include <string>

inline void startResidentPeak() {
    malloc_trim(0);
    // "5" resets the mark (Linux 4.0 and later); where it cannot, the
    // figures are the process's peak so far.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The high-water mark of resident memory in MB (0 when unreadable).
inline double residentPeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 6, "VmHWM:") == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}
