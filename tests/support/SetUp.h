#pragma once
#include <QByteArray>
#include <QString>

// What a test or a benchmark needs around the code it runs (a window, a
// file, a mount) and cannot do without. When that can't be had:
// - in a test, the test fails there with the reason, and Qt Test ends the
//   run, since what follows would stand on the same broken ground;
// - in a benchmark, the reason goes to standard error and the program ends
//   with status 2 (it could not run).
[[noreturn]] void setUpFailed(const QString& why);

// Writes the file whole, or fails the set-up.
void writeFile(const QString& path, const QByteArray& bytes);
