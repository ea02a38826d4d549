/*
 * Parses a "start <target>" command line and opens the target by starting xdg-open detached; any
 * other command, an empty target or a failed start gives no id and a Czech message.
 */
#include "platform/Shell.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

std::optional<qint64> Shell(const QString& commandLine, int windowStyle, QString* error)
{
    Q_UNUSED(windowStyle);
    // Only the first space splits: "start a b" gives verb "start" and target "a b".
    const qsizetype blank = commandLine.indexOf(QLatin1Char(' '));
    const QString verb = blank < 0 ? commandLine : commandLine.left(blank);
    const QString target = blank < 0 ? QString() : commandLine.mid(blank + 1);
    if (verb != QLatin1String("start") || target.isEmpty()) {
        if (error)
            *error = QStringLiteral("Příkaz „%1“ nelze spustit: neznámý příkaz.").arg(commandLine);
        return std::nullopt;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (error)
            *error = QStringLiteral("Odkaz „%1“ nelze otevřít: program xdg-open nebyl nalezen.").arg(target);
        return std::nullopt;
    }
    qint64 pid = 0;
    // Detached: the call does not wait for the opener, and pid receives its process id.
    if (!QProcess::startDetached(opener, {target}, QString(), &pid)) {
        if (error)
            *error = QStringLiteral("Odkaz „%1“ nelze otevřít: program %2 se nepodařilo spustit.").arg(target, opener);
        return std::nullopt;
    }
    return pid;
}

}  // namespace platform
