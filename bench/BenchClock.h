#pragma once

// Clock, medians and memory readings shared by the benchmarks. Plain C++ and
// POSIX only, so the start-up driver can use it without Qt.

#include "ProcMemory.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// CLOCK_MONOTONIC is one clock for the whole system, so moments taken in
// different processes can be compared.
inline std::int64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline double minimum(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

inline double maximum(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// The process's own memory figures (tests/support, shared with the tests).
using ::ProcMemory;
using ::readProcMemory;
using ::resetPeakMemory;

// Minor page faults of this process so far.
inline long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// What one page fault on fresh anonymous memory costs on this machine, in
// microseconds: the median of a few rounds of touching 1,024 new pages.
// Where it is high (some virtual machines), memory first touched weighs on
// every figure.
inline double pageFaultMicroseconds()
{
    const long page = sysconf(_SC_PAGESIZE);
    const std::size_t pages = 1024;
    std::vector<double> us;
    for (int round = 0; round < 5; ++round) {
        void* p = mmap(nullptr, pages * std::size_t(page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            return 0;
        volatile char* bytes = static_cast<char*>(p);
        const std::int64_t t0 = monotonicNs();
        for (std::size_t i = 0; i < pages; ++i)
            bytes[i * std::size_t(page)] = 1;
        us.push_back((monotonicNs() - t0) / 1e3 / double(pages));
        munmap(p, pages * std::size_t(page));
    }
    return median(us);
}

// The folder this program's executable lies in, where the benchmarks'
// other programs are too.
inline std::string programDir()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    path[n] = '\0';
    const std::string file(path);
    return file.substr(0, file.rfind('/'));
}

inline double mib(long kib)
{
    return kib / 1024.0;
}

inline const char* verdict(bool met)
{
    return met ? "MET" : "MISSED";
}

}  // namespace bench
