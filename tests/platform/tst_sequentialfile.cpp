// Reading catalogue files line by line, and loading them into a list box
// with the loader that the category click uses.

#include "FaultFs.h"
#include "ListEntries.h"
#include "SetUp.h"

#include "platform/Catalogue.h"
#include "platform/CodePage.h"
#include "platform/ListBox.h"
#include "platform/SequentialFile.h"

#include <QtTest>

#include <cerrno>

using namespace platform;

namespace {

constexpr qsizetype kChunk = SequentialFile::kChunkSize;

QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("Catalogue.dat"));
    ::writeFile(path, bytes);
    return path;
}

QByteArray lines(int count, const QByteArray& line, const QByteArray& end = "\r\n")
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += line + end;
    return bytes;
}

// Every line to the end, empty ones included, each put together from its
// pieces.
QList<QByteArray> readAll(SequentialFile& file)
{
    QList<QByteArray> read;
    while (!file.eof()) {
        QByteArray line;
        for (bool lineEnded = false; !lineEnded;)
            line += file.linePiece(lineEnded);
        read.append(line);
    }
    return read;
}

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

}  // namespace

class TestSequentialFile : public QObject {
    Q_OBJECT

private slots:
    void splitsLines_data();
    void splitsLines();
    void stopsAtTheLimits_data();
    void stopsAtTheLimits();
    void leavesNoFileOpen();
    void triesInterruptedCallsAgainUpToABound_data();
    void triesInterruptedCallsAgainUpToABound();
};

void TestSequentialFile::splitsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("lines");

    using L = QList<QByteArray>;
    QTest::newRow("empty file") << QByteArray() << L{};
    QTest::newRow("only empty lines") << QByteArray("\r\n\r\n\r") << L{"", "", ""};
    QTest::newRow("blanks kept") << QByteArray("  Doom  \r\n   \r\n") << L{"  Doom  ", "   "};
    QTest::newRow("A, empty, B") << QByteArray("A\r\n\r\nB\r\n") << L{"A", "", "B"};
    QTest::newRow("no final line end") << QByteArray("A\r\nB") << L{"A", "B"};
    QTest::newRow("lone CR ends a line") << QByteArray("A\rB\r") << L{"A", "B"};
    QTest::newRow("lone LF is text") << QByteArray("A\nB\n") << L{"A\nB\n"};
    QTest::newRow("LF after CR LF is text") << QByteArray("A\r\n\nB") << L{"A", "\nB"};
    QTest::newRow("CR then CR LF") << QByteArray("A\r\r\nB") << L{"A", "", "B"};
    QTest::newRow("duplicates") << QByteArray("X\r\nX\r\nX") << L{"X", "X", "X"};
    QTest::newRow("accents") << QByteArray("\xC8\x65sk\xE1 \x9Akoda 120\r\n\x8Aumava\r\n")
                             << L{"\xC8\x65sk\xE1 \x9Akoda 120", "\x8Aumava"};
    QTest::newRow("NUL and 26 are text") << QByteArray("A\0B\x1A\r\n\x1A", 7) << L{QByteArray("A\0B\x1A", 4), "\x1A"};

    // The file is read in chunks; a line end or a line may run over the
    // end of one.
    const QByteArray a(kChunk - 1, 'a');
    QTest::newRow("CR LF across a chunk end") << a + "\r\nB" << L{a, "B"};
    QTest::newRow("CR at a chunk end, text after") << a + "\rB" << L{a, "B"};
    QTest::newRow("CR at a chunk end, then CR LF") << a + "\r\r\nB" << L{a, "", "B"};
    QTest::newRow("CR at a chunk end, the file's last byte") << a + "\r" << L{a};
    QTest::newRow("CR LF ends a chunk, LF begins the next")
        << QByteArray(kChunk - 2, 'a') + "\r\n\nB" << L{QByteArray(kChunk - 2, 'a'), "\nB"};
    QTest::newRow("a line over three chunks")
        << QByteArray(2 * kChunk + 5, 'x') + "\r\nZ" << L{QByteArray(2 * kChunk + 5, 'x'), "Z"};
    QTest::newRow("a last line that fills its chunk") << QByteArray(kChunk, 'a') << L{QByteArray(kChunk, 'a')};
}

// The reader hands out every line, empty ones included; the loader makes
// the non-empty ones entries, in file order.
void TestSequentialFile::splitsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, lines);

    const QTemporaryDir dir;
    const QString path = writeFile(dir, bytes);

    SequentialFile file;
    QCOMPARE(file.open(path), SequentialFile::Opened::Yes);
    QCOMPARE(readAll(file), lines);
    bool lineEnded = false;
    QVERIFY(file.linePiece(lineEnded).isEmpty());
    QVERIFY(lineEnded);
    QCOMPARE(file.readError(), 0);

    QStringList entries;
    for (const QByteArray& line : lines) {
        if (!line.isEmpty())
            entries.append(fromCodePage(line));
    }
    ListBox list;
    const CatalogueLoad load = loadCatalogue(list, path);
    QVERIFY2(!load.failed(), qPrintable(load.report));
    QCOMPARE(load.entries, entries.size());
    QCOMPARE(entriesOf(list), entries);
    QCOMPARE(list.listIndex(), -1);
}

void TestSequentialFile::stopsAtTheLimits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("holeAfter");  // the file made this long with zero bytes
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("entries");

    const int none = int(CatalogueLoad::Failure::None);
    const int tooMany = int(CatalogueLoad::Failure::TooManyLines);
    const int tooLarge = int(CatalogueLoad::Failure::TooLarge);
    QTest::newRow("32767 lines, final line end") << lines(32767, "Entry") << 0LL << none << 32767;
    QTest::newRow("32767 lines, no final line end") << lines(32766, "Entry") + "Entry" << 0LL << none << 32767;
    QTest::newRow("32767 lines, every other empty") << lines(16383, "Entry\r\n") + "Entry" << 0LL << none << 16384;
    QTest::newRow("32768 lines") << lines(32768, "Entry") << 0LL << tooMany << 32767;
    QTest::newRow("32768th line empty") << lines(32767, "Entry") + "\r\n" << 0LL << tooMany << 32767;
    QTest::newRow("32768th line of a gigabyte") << lines(32767, "Entry") << (qint64(1) << 30) << tooMany << 32767;
    QTest::newRow("entry text up to the bound") << QByteArray("A\r\n") << qint64(2 + kMaxCatalogueBytes) << none << 2;
    QTest::newRow("entry text over the bound")
        << QByteArray("A\r\n") << qint64(3 + kMaxCatalogueBytes) << tooLarge << 1;
}

// The 32,768th line ends the load, empty lines counted, however long it
// is; so does a line that takes the entry text over the bound. Neither is
// added, and what came before stays whole.
void TestSequentialFile::stopsAtTheLimits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, holeAfter);
    QFETCH(int, failure);
    QFETCH(int, entries);

    const QTemporaryDir dir;
    const QString path = writeFile(dir, bytes);
    if (holeAfter > 0)
        QVERIFY(QFile::resize(path, holeAfter));
    ListBox list;
    const CatalogueLoad load = loadCatalogue(list, path);
    QCOMPARE(int(load.failure), failure);
    QCOMPARE(load.entries, entries);
    QCOMPARE(list.listCount(), entries);
    QCOMPARE(list.list(0), QString::fromLatin1(bytes.left(bytes.indexOf('\r'))));
    QCOMPARE(load.report.isEmpty(), failure == int(CatalogueLoad::Failure::None));
}

// The file is open while it is read and closed at once after: whether the
// load succeeds or fails, and when a reader is left half-way.
void TestSequentialFile::leavesNoFileOpen()
{
    if (!QFileInfo(QStringLiteral("/proc/self/fd")).isDir())
        QSKIP("no /proc/self/fd here");
    const QTemporaryDir dir;
    const QString path = writeFile(dir, "A\r\nB\r\nC\r\n");
    const int before = openDescriptors();
    {
        SequentialFile file;
        QCOMPARE(file.open(path), SequentialFile::Opened::Yes);
        QCOMPARE(openDescriptors(), before + 1);
        bool lineEnded = false;
        QCOMPARE(file.linePiece(lineEnded), QByteArrayView("A"));
    }
    QCOMPARE(openDescriptors(), before);

    ListBox list;
    QVERIFY(!loadCatalogue(list, path).failed());
    QVERIFY(loadCatalogue(list, dir.filePath(QStringLiteral("Missing.dat"))).failed());
    QVERIFY(loadCatalogue(list, dir.path()).failed());
    QCOMPARE(openDescriptors(), before);
}

void TestSequentialFile::triesInterruptedCallsAgainUpToABound_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("interruptions");
    QTest::addColumn<int>("failure");

    const int none = int(CatalogueLoad::Failure::None);
    const int cannotOpen = int(CatalogueLoad::Failure::CannotOpen);
    const int readError = int(CatalogueLoad::Failure::ReadError);
    const int retries = SequentialFile::kInterruptionRetries;
    // clang-format off
    QTest::newRow("open interrupted once")              << "--eintr-open" << 1           << none;
    QTest::newRow("read interrupted once")              << "--eintr-read" << 1           << none;
    QTest::newRow("open interrupted as often as it is retried") << "--eintr-open" << retries     << none;
    QTest::newRow("read interrupted as often as it is retried") << "--eintr-read" << retries     << none;
    QTest::newRow("open interrupted once more than that")       << "--eintr-open" << retries + 1 << cannotOpen;
    QTest::newRow("read interrupted once more than that")       << "--eintr-read" << retries + 1 << readError;
    // clang-format on
}

// A call that a signal interrupts is made again, so the load does not
// notice; a file system that goes on answering so is given up on in time,
// and the load fails with EINTR. The interruptions come from a FUSE file
// system, through the kernel.
void TestSequentialFile::triesInterruptedCallsAgainUpToABound()
{
    QFETCH(QString, fault);
    QFETCH(int, interruptions);
    QFETCH(int, failure);
    if (!FaultFs::available())
        QSKIP("no FUSE mounts here (they need /dev/fuse and root)");

    const QTemporaryDir dir;
    const QString disc = dir.filePath(QStringLiteral("Disk"));
    const QString mountPoint = dir.filePath(QStringLiteral("Mount"));
    QVERIFY(QDir().mkdir(disc) && QDir().mkdir(mountPoint));
    ::writeFile(disc + QStringLiteral("/Catalogue.dat"), "A\r\nB\r\n");
    FaultFs disk(disc, mountPoint, {fault, QStringLiteral("Catalogue.dat=%1").arg(interruptions)});
    QVERIFY2(disk.mounted(), qPrintable(disk.why()));

    ListBox list;
    const CatalogueLoad load = loadCatalogue(list, mountPoint + QStringLiteral("/Catalogue.dat"));
    QCOMPARE(int(load.failure), failure);
    if (failure == int(CatalogueLoad::Failure::None)) {
        QCOMPARE(entriesOf(list), QStringList({"A", "B"}));
    } else {
        QCOMPARE(load.systemError, EINTR);
        QCOMPARE(list.listCount(), 0);
    }
}

QTEST_MAIN(TestSequentialFile)
#include "tst_sequentialfile.moc"
