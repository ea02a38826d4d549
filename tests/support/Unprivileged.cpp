/*
 * rerunAsNobody runs the current test row again in a child process as uid and gid 65534. It copies
 * this test program into a temporary folder that others can enter, starts the copy through setpriv
 * with a changed environment, and judges the child by its merged output.
 */
#include "Unprivileged.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

RerunResult rerunAsNobody()
{
    RerunResult result;
    // A copy where nobody may run it: the build tree may lie in root's home.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("test"));
    // The folder gets 0755 and the copy 0555, so the unprivileged user can enter the one and run
    // the other; any failed step returns with only the message set.
    if (!QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                               | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup)
        || !QFile::copy(QCoreApplication::applicationFilePath(), copy)
        || !QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                                            | QFile::ReadGroup | QFile::ExeGroup)) {
        result.output = QStringLiteral("cannot copy the test program for nobody");
        return result;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Root's files stay out of reach: the leak check's list of known leaks
    // among them. The leak check runs in the test itself.
    env.remove(QStringLiteral("LSAN_OPTIONS"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // HOME points at /tmp, which the child can write, instead of root's home.
    env.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
    // Appended, so "abort_on_error=1" becomes "abort_on_error=1:detect_leaks=0".
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));

    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The working folder is "/", so the child doesn't start in a folder it cannot enter.
    child.setWorkingDirectory(QStringLiteral("/"));
    const QString function = QString::fromUtf8(QTest::currentTestFunction());
    const QString tag = QString::fromUtf8(QTest::currentDataTag());
    // Qt Test's "function:tag" argument runs just this row, such as "opens:small".
    const QString row = function + QLatin1Char(':') + tag;
    child.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                            QStringLiteral("--clear-groups"), QStringLiteral("--"), copy, row});
    if (!child.waitForFinished(90000))
        child.kill();
    // After a kill this reaps the child, whose exit status is then a crash, so it can't pass; a
    // child that never started leaves no "::function(tag)" in the output and fails too.
    child.waitForFinished(5000);
    result.output = QString::fromLocal8Bit(child.readAll());
    // It ran, and it passed rather than skipped.
    result.passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
                    && result.output.contains(QStringLiteral("::%1(%2)").arg(function, tag))
                    && !result.output.contains(QLatin1String("SKIP   :"));
    return result;
}
