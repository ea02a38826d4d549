#pragma once
#include <QString>
#include <optional>

namespace platform {

// Runs a command line as a new process and returns at once, without waiting
// for it. The one command known is "start <target>": it opens the target (a
// mailto: or http: address) with the desktop's opener for that kind of
// target, xdg-open, found on PATH. The target goes to the opener as a single
// argument, exactly as written; no shell sees it.
//
// windowStyle is accepted for the caller's sake and has no effect here: a
// started opener's windows are up to the desktop.
//
// Returns the new process's id, or nothing when the command can't be started
// (then *error tells why, in Czech).
std::optional<qint64> Shell(const QString& commandLine, int windowStyle, QString* error);

}  // namespace platform
