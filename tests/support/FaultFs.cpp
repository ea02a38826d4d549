#include "FaultFs.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A mount point lies on another device than the folder that holds it.
bool isMountPoint(const QString& path)
{
    struct stat self;
    struct stat parent;
    const QByteArray name = QFile::encodeName(path);
    return ::stat(name.constData(), &self) == 0 && ::stat((name + "/..").constData(), &parent) == 0
           && self.st_dev != parent.st_dev;
}

}  // namespace

// Mounting without root would need fusermount, which the FUSE library of
// python3-fusepy looks for under a name that Debian's fuse3 does not give.
bool FaultFs::available()
{
    return ::geteuid() == 0 && QFileInfo::exists(QStringLiteral("/dev/fuse"));
}

FaultFs::FaultFs(const QString& folder, const QString& mountPoint, const QStringList& faults)
    : mountPoint_(mountPoint)
{
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(QStringLiteral("/usr/bin/python3"),
                   QStringList{QStringLiteral(KV_FAULTFS_SCRIPT), folder, mountPoint} + faults);
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        if (isMountPoint(mountPoint)) {
            mounted_ = true;
            return;
        }
        if (process_.state() == QProcess::NotRunning || process_.waitForFinished(50))
            break;
    }
    process_.waitForFinished(1000);
    why_ = QStringLiteral("the FUSE file system did not mount: ") + QString::fromLocal8Bit(process_.readAll());
}

FaultFs::~FaultFs()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    // A file system that could not unmount itself leaves no mount behind.
    if (isMountPoint(mountPoint_))
        ::umount2(QFile::encodeName(mountPoint_).constData(), MNT_DETACH);
}
