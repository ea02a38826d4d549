#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

// The files of a folder shown through a small FUSE file system (faultfs.py)
// that gives the faults it is told to: a read error after some bytes, a
// size smaller than the content, opens or reads interrupted (EINTR). The
// kernel's own read path then hands the program what a failing disk or an
// odd file system hands it.
//
//   FaultFs disk(folder, mountPoint, {"--eio-after", "Dema.dat=32768"});
//   if (!disk.mounted()) QFAIL(qPrintable(disk.why()));
//
// The mount goes when the object goes.
class FaultFs {
public:
    FaultFs(const QString& folder, const QString& mountPoint, const QStringList& faults);
    ~FaultFs();
    FaultFs(const FaultFs&) = delete;
    FaultFs& operator=(const FaultFs&) = delete;

    // Whether this process can mount FUSE file systems at all.
    static bool available();

    bool mounted() const { return mounted_; }
    // Why it did not mount: what the file system said.
    QString why() const { return why_; }

private:
    QString mountPoint_;
    QProcess process_;
    bool mounted_ = false;
    QString why_;
};
