#pragma once

// What this process holds in memory, as Linux tells it, for the memory test
// and the benchmarks. Plain C++ and POSIX only, so that the benchmarks'
// start-up probes can use it without Qt or the tests' libraries.

#include <cstdio>
#include <cstring>

// Memory of this process, in KiB, from /proc/self/status: resident now
// (VmRSS) and its peak so far (VmHWM); the resident memory in its two main
// parts, anonymous (the heap among it) and pages of files (code of the
// program and its libraries, fonts); and the address space it has taken
// (VmSize, what an address-space limit counts). -1 where the line is
// missing.
struct ProcMemory {
    long rssKiB = -1;
    long hwmKiB = -1;
    long anonKiB = -1;
    long fileKiB = -1;
    long sizeKiB = -1;
};

inline ProcMemory readProcMemory()
{
    ProcMemory memory;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            if (std::strncmp(line, "VmRSS:", 6) == 0)
                std::sscanf(line + 6, "%ld", &memory.rssKiB);
            else if (std::strncmp(line, "VmHWM:", 6) == 0)
                std::sscanf(line + 6, "%ld", &memory.hwmKiB);
            else if (std::strncmp(line, "RssAnon:", 8) == 0)
                std::sscanf(line + 8, "%ld", &memory.anonKiB);
            else if (std::strncmp(line, "RssFile:", 8) == 0)
                std::sscanf(line + 8, "%ld", &memory.fileKiB);
            else if (std::strncmp(line, "VmSize:", 7) == 0)
                std::sscanf(line + 7, "%ld", &memory.sizeKiB);
        }
        std::fclose(f);
    }
    return memory;
}

// Starts VmHWM afresh from the present VmRSS (Linux: "5" to clear_refs).
inline bool resetPeakMemory()
{
    FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f)
        return false;
    const bool written = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && written;
}
