/*
 * Finds the folder of the running executable by reading the /proc/self/exe link, doubling the
 * buffer up to 1 MiB until the target fits, then cutting at the last slash; a folder set for tests
 * is checked first.
 */
#include "platform/AppPath.h"

#include "platform/FileName.h"

#include <QByteArray>

#include <unistd.h>

namespace platform {
namespace {

std::optional<QString>& overridePath()
{
    static std::optional<QString> path;
    return path;
}

// Where the running executable lies, as the kernel resolved it.
QByteArray executablePath()
{
    QByteArray path(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
        if (n < 0)
            return {};
        // readlink neither zero-terminates nor reports cutting, so a result that fills the buffer
        // may be cut short; only a shorter one is whole.
        if (n < path.size()) {
            path.truncate(n);
            return path;
        }
        // It may have been cut: try again with more room.
        if (path.size() >= (1 << 20))
            return {};
        path.resize(path.size() * 2);
    }
}

}  // namespace

QString folderOfExecutable(QByteArrayView executablePath)
{
    if (!executablePath.startsWith('/'))
        return {};
    const qsizetype slash = executablePath.lastIndexOf('/');
    // A slash at 0, as in "/prog", gives the root folder.
    return decodeFileName(slash == 0 ? QByteArrayView("/") : executablePath.first(slash));
}

QString appPath()
{
    if (const std::optional<QString>& forced = overridePath())
        return *forced;
    return folderOfExecutable(executablePath());
}

void setAppPathForTesting(std::optional<QString> path)
{
    overridePath() = std::move(path);
}

}  // namespace platform
