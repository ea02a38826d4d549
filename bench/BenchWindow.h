#pragma once

// What the in-process benchmarks share: a generated catalogue and the real
// window, shown, with a program folder of its own.

#include "window/ControlId.h"
#include "window/Kelvaron.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace bench {

// A catalogue as the program reads it: `lines` lines of code-page 1250
// text, each ended by CR LF, about 45 characters a line, with Czech
// accented letters throughout. No line is empty, and only the last one
// begins with lastEntryStart().
QByteArray makeCatalogue(int lines);
QString lastEntryStart();

// The real window, shown and exposed, with a program folder of its own (an
// empty "Data" folder in a temporary directory). Error reports are recorded
// instead of shown. The mouse goes through the window system.
class BenchWindow
{
public:
    BenchWindow();
    ~BenchWindow();
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    Kelvaron& window() { return *window_; }
    QString dataFolder() const;
    void writeCatalogue(const QString& fileName, const QByteArray& bytes) const;
    const QStringList& errors() const { return errors_; }

    QPoint centreOf(ControlId id) const;
    void moveTo(ControlId id);
    void click(ControlId id);

    // Handles whatever is pending (events, deferred deletes, paints).
    void settle();

private:
    QTemporaryDir dir_;
    std::unique_ptr<Kelvaron> window_;
    QStringList errors_;
};

}  // namespace bench
