#include "platform/AppPath.h"

#include <QCoreApplication>

namespace platform {
namespace {
QString& overridePath()
{
    static QString path;
    return path;
}
}  // namespace

QString appPath()
{
    const QString& forced = overridePath();
    return forced.isEmpty() ? QCoreApplication::applicationDirPath() : forced;
}

void setAppPathForTesting(const QString& path)
{
    overridePath() = path;
}

}  // namespace platform
