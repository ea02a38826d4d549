// The system's words for an error, as the reports show them, in a Czech
// locale whose encoding is UTF-8 and in one whose encoding is ISO 8859-2.

#include "SetUp.h"

#include "platform/SystemError.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <clocale>

using namespace platform;

class SystemErrorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readsTheLocalesEncoding_data();
    void readsTheLocalesEncoding();

private:
    QString textIn(const char* locale, int error);

    QTemporaryDir locales_;
    QByteArray oldLocale_;
};

// The two locales, built from glibc's sources into a folder of the test's
// own (LOCPATH), so nothing needs to be installed system-wide.
void SystemErrorTest::initTestCase()
{
    oldLocale_ = std::setlocale(LC_ALL, nullptr);
    if (!locales_.isValid())
        setUpFailed(QStringLiteral("no folder for the locales: ") + locales_.errorString());
    for (const QString& encoding : {QStringLiteral("UTF-8"), QStringLiteral("ISO-8859-2")}) {
        QProcess localedef;
        localedef.setProcessChannelMode(QProcess::MergedChannels);
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QStringLiteral("cs_CZ"), QStringLiteral("-f"), encoding,
                         locales_.filePath("cs_CZ." + encoding)});
        if (!localedef.waitForFinished(60000) || localedef.exitStatus() != QProcess::NormalExit
            || localedef.exitCode() != 0)
            setUpFailed(QStringLiteral("localedef could not build cs_CZ.%1: %2 %3")
                            .arg(encoding, localedef.errorString(), QString::fromLocal8Bit(localedef.readAll())));
    }
    qputenv("LOCPATH", QFile::encodeName(locales_.path()));
    // LANGUAGE would choose the messages' language over the locale's.
    qunsetenv("LANGUAGE");
}

void SystemErrorTest::cleanupTestCase()
{
    std::setlocale(LC_ALL, oldLocale_.constData());
    qunsetenv("LOCPATH");
}

QString SystemErrorTest::textIn(const char* locale, int error)
{
    if (!std::setlocale(LC_ALL, locale))
        setUpFailed(QStringLiteral("the locale %1 can't be set").arg(QLatin1String(locale)));
    return systemErrorText(error);
}

void SystemErrorTest::readsTheLocalesEncoding_data()
{
    QTest::addColumn<int>("error");
    QTest::newRow("EIO") << EIO;
    QTest::newRow("ENOENT") << ENOENT;
    QTest::newRow("EACCES") << EACCES;
    QTest::newRow("EINTR") << EINTR;
}

// The same words in both encodings, every letter decoded: Czech texts hold
// letters outside ASCII, so the two encodings differ in their bytes.
void SystemErrorTest::readsTheLocalesEncoding()
{
    QFETCH(int, error);
    const QString utf8 = textIn("cs_CZ.UTF-8", error);
    const QString latin2 = textIn("cs_CZ.ISO-8859-2", error);
    std::setlocale(LC_ALL, "C");
    const QString english = systemErrorText(error);

    QVERIFY2(!utf8.contains(QChar::ReplacementCharacter), qPrintable(utf8));
    QVERIFY2(!latin2.contains(QChar::ReplacementCharacter), qPrintable(latin2));
    QCOMPARE(latin2, utf8);
    QVERIFY2(utf8 != english, qPrintable(english));
    QVERIFY2(std::any_of(utf8.cbegin(), utf8.cend(), [](QChar c) { return c.unicode() > 0x7f; }), qPrintable(utf8));
    if (error == EIO)
        QCOMPARE(latin2, QStringLiteral("Chyba vstupu/výstupu"));
}

QTEST_GUILESS_MAIN(SystemErrorTest)
#include "tst_systemerror.moc"
