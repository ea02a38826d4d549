#pragma once

// The catalogue the in-process benchmarks load, generated.

#include <QByteArray>
#include <QString>

namespace bench {

// A catalogue as the program reads it: `lines` lines of code-page 1250
// text, each ended by CR LF, about 45 characters a line, with Czech
// accented letters throughout. No line is empty, and only the last one
// begins with lastEntryStart().
QByteArray makeCatalogue(int lines);
QString lastEntryStart();

}  // namespace bench
