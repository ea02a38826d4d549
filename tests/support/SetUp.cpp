/*
 * A set-up failure either fails the current Qt Test function and throws, or, outside a test,
 * prints and exits; writeFile builds on it.
 */
#include "SetUp.h"

#include <QFile>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

void setUpFailed(const QString& why)
{
    const QByteArray text = "set-up failed: " + why.toLocal8Bit();
    if (QTest::currentTestFunction()) {
        QTest::qFail(text.constData(), __FILE__, __LINE__);
        // Out of the test function, which can't go on.
        throw std::runtime_error(text.toStdString());
    }
    std::fprintf(stderr, "%s\n", text.constData());
    std::exit(2);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate drops any longer old content, and a short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        setUpFailed(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}
