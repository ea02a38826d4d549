// Reading catalogue files line by line, and loading the lines into a list
// box the way the category click does.

#include "platform/ListBox.h"
#include "platform/SequentialFile.h"

#include <QtTest>

using namespace platform;

namespace {

QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("Catalogue.dat"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray lines(int count, const QByteArray& line, const QByteArray& end = "\r\n")
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += line + end;
    return bytes;
}

// Every line to the end, as the category click reads them.
QList<QByteArray> readAll(SequentialFile& file)
{
    QList<QByteArray> read;
    while (!file.eof())
        read.append(file.lineInput().toByteArray());
    return read;
}

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

}  // namespace

class TestSequentialFile : public QObject
{
    Q_OBJECT

private slots:
    void splitsLines_data();
    void splitsLines();
    void countsLinesAtTheLimit_data();
    void countsLinesAtTheLimit();
    void openFails_data();
    void openFails();
    void leavesNoFileOpen();
};

void TestSequentialFile::splitsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QStringList>("entries");

    using L = QList<QByteArray>;
    QTest::newRow("empty file") << QByteArray() << L{} << QStringList{};
    QTest::newRow("only empty lines") << QByteArray("\r\n\r\n\r") << L{"", "", ""} << QStringList{};
    QTest::newRow("blanks kept") << QByteArray("  Doom  \r\n   \r\n") << L{"  Doom  ", "   "}
                                 << QStringList{"  Doom  ", "   "};
    QTest::newRow("A, empty, B") << QByteArray("A\r\n\r\nB\r\n") << L{"A", "", "B"} << QStringList{"A", "B"};
    QTest::newRow("no final line end") << QByteArray("A\r\nB") << L{"A", "B"} << QStringList{"A", "B"};
    QTest::newRow("lone CR ends a line") << QByteArray("A\rB\r") << L{"A", "B"} << QStringList{"A", "B"};
    QTest::newRow("lone LF is text") << QByteArray("A\nB\n") << L{"A\nB\n"} << QStringList{"A\nB\n"};
    QTest::newRow("LF after CR LF is text") << QByteArray("A\r\n\nB") << L{"A", "\nB"}
                                            << QStringList{"A", "\nB"};
    QTest::newRow("CR then CR LF") << QByteArray("A\r\r\nB") << L{"A", "", "B"} << QStringList{"A", "B"};
    QTest::newRow("duplicates") << QByteArray("X\r\nX\r\nX") << L{"X", "X", "X"} << QStringList{"X", "X", "X"};
    QTest::newRow("accents") << QByteArray("\xC8\x65sk\xE1 \x9Akoda 120\r\n\x8Aumava\r\n")
                             << L{"\xC8\x65sk\xE1 \x9Akoda 120", "\x8Aumava"}
                             << QStringList{QStringLiteral("Česká škoda 120"), QStringLiteral("Šumava")};
    QTest::newRow("NUL and 26 are text") << QByteArray("A\0B\x1A\r\n\x1A", 7) << L{QByteArray("A\0B\x1A", 4), "\x1A"}
                                         << QStringList{QStringLiteral(u"A\u0000B\u001A"), QStringLiteral(u"\u001A")};
}

void TestSequentialFile::splitsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QStringList, entries);

    const QTemporaryDir dir;
    const QString path = writeFile(dir, bytes);

    SequentialFile file;
    QString error;
    QVERIFY2(file.open(path, &error), qPrintable(error));
    QCOMPARE(readAll(file), lines);
    QCOMPARE(file.linesRead(), lines.size());
    QVERIFY(file.lineInput().isEmpty());

    // Loaded as the category click does: non-empty lines, in a batch.
    ListBox list;
    list.addItem(QStringLiteral("from before"));
    QVERIFY(file.open(path, &error));
    {
        ListBox::Fill fill(list);
        list.clear();
        while (!file.eof()) {
            const QByteArrayView line = file.lineInput();
            if (!line.isEmpty())
                list.addItem(line);
        }
    }
    file.close();
    QStringList shown;
    for (int i = 0; i < list.listCount(); ++i)
        shown.append(list.list(i));
    QCOMPARE(shown, entries);
    QCOMPARE(list.listIndex(), -1);
}

void TestSequentialFile::countsLinesAtTheLimit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("entryCount");

    QTest::newRow("32767 lines, final line end") << lines(32767, "Entry") << 32767 << 32767;
    QTest::newRow("32767 lines, no final line end") << lines(32766, "Entry") + "Entry" << 32767 << 32767;
    QTest::newRow("32767 lines, every other empty") << lines(16383, "Entry\r\n") + "Entry" << 32767 << 16384;
    QTest::newRow("32768 lines") << lines(32768, "Entry") << 32768 << 32768;
    QTest::newRow("32768th line empty") << lines(32767, "Entry") + "\r\n" << 32768 << 32767;
}

// The category click fails on the 32,768th line, empty lines counted, so
// the reader must count every line it hands out, and no phantom line.
void TestSequentialFile::countsLinesAtTheLimit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lineCount);
    QFETCH(int, entryCount);

    const QTemporaryDir dir;
    SequentialFile file;
    QVERIFY(file.open(writeFile(dir, bytes)));
    ListBox list;
    {
        ListBox::Fill fill(list);
        while (!file.eof()) {
            const QByteArrayView line = file.lineInput();
            if (!line.isEmpty())
                list.addItem(line);
        }
    }
    QCOMPARE(file.linesRead(), lineCount);
    QCOMPARE(list.listCount(), entryCount);
    QCOMPARE(list.list(entryCount - 1), QStringLiteral("Entry"));
}

void TestSequentialFile::openFails_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("cause");

    QTest::newRow("missing file") << QStringLiteral("Data/Missing.dat") << QStringLiteral("soubor neexistuje");
    QTest::newRow("missing folder") << QStringLiteral("NoData/Dema.dat") << QStringLiteral("NoData“ neexistuje");
    QTest::newRow("folder in place of the file") << QStringLiteral("Data/Folder.dat") << QStringLiteral("složka");
    QTest::newRow("symlink loop") << QStringLiteral("Data/Loop.dat") << QStringLiteral("odkaz");
    QTest::newRow("no permission") << QStringLiteral("Data/Locked.dat") << QStringLiteral("přístup odepřen");
}

void TestSequentialFile::openFails()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, cause);

    const QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Data/Folder.dat")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("Data/Loop.dat")), dir.filePath(QStringLiteral("Data/Loop.dat"))));
    QFile locked(dir.filePath(QStringLiteral("Data/Locked.dat")));
    QVERIFY(locked.open(QIODevice::WriteOnly));
    locked.write("Entry\r\n");
    locked.close();
    QVERIFY(locked.setPermissions(QFileDevice::WriteOwner));
    if (relativePath.contains(QLatin1String("Locked")) && QFile(locked.fileName()).open(QIODevice::ReadOnly))
        QSKIP("this user can read any file");

    // A reader that held another file gives it up.
    SequentialFile file;
    QVERIFY(file.open(writeFile(dir, "Old\r\n")));

    const QString path = dir.filePath(relativePath);
    QString error;
    QVERIFY(!file.open(path, &error));
    QVERIFY(!file.isOpen());
    QVERIFY(file.eof());
    QVERIFY(file.lineInput().isEmpty());
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(cause), qPrintable(error));
}

// The file is read at open and let go at once; nothing stays open after a
// read, a failed open or a reader that is left half-way.
void TestSequentialFile::leavesNoFileOpen()
{
    if (!QFileInfo(QStringLiteral("/proc/self/fd")).isDir())
        QSKIP("no /proc/self/fd here");
    const QTemporaryDir dir;
    const QString path = writeFile(dir, "A\r\nB\r\nC\r\n");
    const int before = openDescriptors();
    {
        SequentialFile file;
        QVERIFY(file.open(path));
        QCOMPARE(openDescriptors(), before);
        QCOMPARE(file.lineInput(), QByteArrayView("A"));
        QVERIFY(!file.open(dir.filePath(QStringLiteral("Missing.dat"))));
        QVERIFY(!file.open(dir.path()));
    }
    QCOMPARE(openDescriptors(), before);
}

QTEST_MAIN(TestSequentialFile)
#include "tst_sequentialfile.moc"
