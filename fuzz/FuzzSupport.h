#pragma once

// What every fuzz target needs: one QApplication for the whole run, on the
// offscreen platform, and a way to stop on a broken invariant so that
// libFuzzer keeps the input that broke it.

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <cstdlib>

// For a target's own code (making the input, checking the outcome): its
// coverage would tell libFuzzer only about the checks, and tracing their
// comparisons takes time that the code under test should have.
#if defined(__clang__)
#define KVFUZZ_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define KVFUZZ_NO_COVERAGE
#endif

namespace kvfuzz {

inline void startApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps a reference to argc, so both live as long as the program.
    static int argc = 1;
    static char name[] = "kvfuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    Q_UNUSED(app);
}

// Stops the run: libFuzzer sees the abort and writes the input out.
[[noreturn]] inline void fail(const char* what, const QByteArray& detail = {})
{
    std::fprintf(stderr, "\n*** broken invariant: %s\n%s\n", what, detail.constData());
    std::fflush(stderr);
    std::abort();
}

inline void check(bool ok, const char* what, const QByteArray& detail = {})
{
    if (!ok)
        fail(what, detail);
}

}  // namespace kvfuzz
