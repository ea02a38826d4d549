// Catalogue files and search texts that no editor of the catalogue meant to
// write: each is loaded by a click on a menu label, as a user loads it, and
// must give a clear outcome, lose nothing and crash nothing. The list is
// painted after every load, so that the entries also go through the view.
#include "ListEntries.h"
#include "TestWindow.h"

#include "platform/ListBox.h"
#include "window/TextBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPixmap>
#include <QTest>

#include <cstdint>

namespace {

const QString kStory = QStringLiteral("Story.dat");

// What the list shows for entry i: the text its view paints.
QString shownText(Kelvaron& w, int i)
{
    platform::ListBox& list = *w.lstSeznam();
    return list.model()->data(list.model()->index(i, 0), Qt::DisplayRole).toString();
}

// A click on "Story", then a paint of the list as it now stands.
void loadStory(TestWindow& t)
{
    t.click(ControlId::lblStory);
    const QPixmap shot = t.window().lstSeznam()->viewport()->grab();
    QVERIFY(!shot.isNull());
}

// The lines of a file, split the plain way: CR LF or a lone CR ends a line;
// empty lines give no entry.
QList<QByteArray> nonEmptyLines(const QByteArray& file)
{
    QList<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < file.size(); ++i) {
        if (file[i] != '\r') {
            line += file[i];
            continue;
        }
        if (i + 1 < file.size() && file[i + 1] == '\n')
            ++i;
        if (!line.isEmpty())
            lines << line;
        line.clear();
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

}  // namespace

class BadInputsTest : public QObject {
    Q_OBJECT
private slots:
    void tenMegabyteLine();
    void oddBytesStayInTheirEntries_data();
    void oddBytesStayInTheirEntries();
    void undefinedCodePageBytes();
    void binaryFile();
    void fileGrowsAndShrinksBetweenClicks();
    void searchTextTheCodePageLacks_data();
    void searchTextTheCodePageLacks();
};

// One line of 10 MB without a line end: one entry, whole, found by search.
void BadInputsTest::tenMegabyteLine()
{
    TestWindow t;
    QByteArray line = "Dlouh\xfd \xf8\xe1"
                      "dek ";
    const QByteArray filler = "abcdefghij0123456789 ";
    while (line.size() + filler.size() <= 10'000'000)
        line += filler;
    line += QByteArray(10'000'000 - line.size(), 'z');
    t.writeCatalogue(kStory, line);
    loadStory(t);

    Kelvaron& w = t.window();
    QCOMPARE(w.lstSeznam()->listCount(), 1);
    QCOMPARE(t.caption(ControlId::lblKolik), QStringLiteral("1"));
    QVERIFY(t.errors().isEmpty());
    const QString entry = w.lstSeznam()->list(0);
    QCOMPARE(entry.size(), 10'000'000);
    QVERIFY(entry.startsWith(QStringLiteral("Dlouhý řádek abcdefghij")));
    QVERIFY(entry.endsWith(QLatin1Char('z')));
    QVERIFY(shownText(w, 0).startsWith(QStringLiteral("Dlouhý řádek abcdefghij")));
    // The view is given no more of the line than it could ever show, so a
    // paint or a keystroke does not lay out ten million characters.
    QVERIFY(shownText(w, 0).size() <= 1024);

    t.click(ControlId::txthledat);
    t.type(QStringLiteral("dL"));
    QCOMPARE(w.lstSeznam()->listIndex(), 0);
    QVERIFY(w.lstSeznam()->selected(0));
    QCOMPARE(t.openFiles(), QStringList());
}

void BadInputsTest::oddBytesStayInTheirEntries_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("entries");
    const QChar nul(0);
    const QChar sub(0x1A);
    QTest::newRow("NUL bytes inside a line and alone")
        << QByteArray("A\0B\r\n\0\r\nkonec\0", 14)
        << QStringList({QStringLiteral("A") + nul + QLatin1Char('B'), QString(nul), QStringLiteral("konec") + nul});
    QTest::newRow("byte 26 after the last line end")
        << QByteArray("Alfa\r\nBeta\r\n\x1a") << QStringList({"Alfa", "Beta", QString(sub)});
    QTest::newRow("byte 26 ending the last line")
        << QByteArray("Alfa\r\nBeta\x1a") << QStringList({"Alfa", QStringLiteral("Beta") + sub});
    QTest::newRow("byte 26 then a line end")
        << QByteArray("Alfa\x1a\r\n") << QStringList({QStringLiteral("Alfa") + sub});

    // The file is read 64 KiB at a time: a CR that ends one read and the LF
    // that begins the next are one line end, and a NUL there is text.
    QByteArray file;
    QStringList entries;
    while (file.size() < 65536 - 10) {
        file += "Hra\r\n";
        entries << QStringLiteral("Hra");
    }
    const QByteArray last(65535 - file.size(), 'X');
    entries << QString::fromLatin1(last) << nul + QStringLiteral("Konec");
    QTest::newRow("CR LF split where a read ends") << file + last + QByteArray("\r\n\0Konec", 8) << entries;
}

// NUL and 26 are text like any other byte: nothing after them is lost.
void BadInputsTest::oddBytesStayInTheirEntries()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, entries);
    TestWindow t;
    t.writeCatalogue(kStory, file);
    loadStory(t);
    QCOMPARE(entriesOf(t.list()), entries);
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(shownText(t.window(), i), entries[i]);
    QCOMPARE(t.caption(ControlId::lblKolik), QString::number(entries.size()));
    QVERIFY(t.errors().isEmpty());
}

// Bytes that code page 1250 leaves undefined are one character each: in
// the entry, in what the list paints and in what the search compares.
void BadInputsTest::undefinedCodePageBytes()
{
    TestWindow t;
    t.writeCatalogue(kStory, "a\x81"
                             "b\x83"
                             "c\x88"
                             "d\x90"
                             "e\x98"
                             "f\r\n\x81\x83\x88\x90\x98\r\n");
    loadStory(t);
    Kelvaron& w = t.window();
    QCOMPARE(w.lstSeznam()->listCount(), 2);
    QCOMPARE(t.caption(ControlId::lblKolik), QStringLiteral("2"));
    QVERIFY(t.errors().isEmpty());

    const QString first = w.lstSeznam()->list(0);
    QCOMPARE(first.size(), 11);
    QCOMPARE(shownText(w, 0), first);
    QCOMPARE(w.lstSeznam()->list(1).size(), 5);
    QCOMPARE(shownText(w, 1), w.lstSeznam()->list(1));
    for (int i = 0; i < 11; i += 2)
        QCOMPARE(first.at(i), QChar(u'a' + i / 2));
    for (int i = 1; i < 11; i += 2) {
        QVERIFY2(!first.at(i).isLetterOrNumber() && !first.at(i).isSpace(), qPrintable(QString::number(i)));
        QCOMPARE(w.lstSeznam()->list(1).at(i / 2), first.at(i));
    }
    // Each takes room where the list paints it.
    const QFontMetrics metrics(w.lstSeznam()->font());
    QVERIFY(metrics.horizontalAdvance(first) > metrics.horizontalAdvance(QStringLiteral("abcdef")));

    // The search does not step over them.
    t.click(ControlId::txthledat);
    t.type(QStringLiteral("A"));
    QCOMPARE(w.lstSeznam()->listIndex(), 0);
    t.type(QStringLiteral("b"));
    QCOMPARE(w.lstSeznam()->listIndex(), -1);
}

void BadInputsTest::binaryFile()
{
    // 64 KiB of reproducible noise, all 256 byte values in it.
    QByteArray file(64 * 1024, Qt::Uninitialized);
    std::uint32_t x = 2463534242u;
    for (char& c : file) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x >> 24);
    }
    const QList<QByteArray> lines = nonEmptyLines(file);
    QVERIFY(lines.size() > 100);

    TestWindow t;
    t.writeCatalogue(kStory, file);
    loadStory(t);
    platform::ListBox& list = *t.window().lstSeznam();
    QCOMPARE(list.listCount(), lines.size());
    QCOMPARE(t.caption(ControlId::lblKolik), QString::number(lines.size()));
    QVERIFY(t.errors().isEmpty());
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(list.entries().store().bytes(i), QByteArrayView(lines[i]));
        QCOMPARE(list.list(i).size(), lines[i].size());
    }

    // The list still steps and scrolls through all of it.
    t.click(ControlId::txthledat);
    for (int i = 0; i < 3; ++i)
        t.key(Qt::Key_Down);
    QCOMPARE(list.listIndex(), 2);
    QTest::keyClick(&list, Qt::Key_End);
    QCOMPARE(list.listIndex(), lines.size() - 1);
    QVERIFY(!list.viewport()->grab().isNull());
}

// Nothing of an earlier load survives the next one: not the entries, not
// the count, not the current entry, whether the file grew or shrank.
void BadInputsTest::fileGrowsAndShrinksBetweenClicks()
{
    TestWindow t;
    platform::ListBox& list = t.list();
    t.writeCatalogue(kStory, "Alfa\r\nBeta\r\nGama\r\n");
    loadStory(t);
    QCOMPARE(entriesOf(list), QStringList({"Alfa", "Beta", "Gama"}));
    t.click(ControlId::txthledat);
    t.type(QStringLiteral("ga"));
    QCOMPARE(list.listIndex(), 2);

    // Grows: two more lines.
    t.writeCatalogue(kStory, "Alfa\r\nBeta\r\nGama\r\nDelta\r\nEpsilon\r\n");
    loadStory(t);
    QCOMPARE(entriesOf(list), QStringList({"Alfa", "Beta", "Gama", "Delta", "Epsilon"}));
    QCOMPARE(t.caption(ControlId::lblKolik), QStringLiteral("5"));
    QCOMPARE(list.listIndex(), -1);
    t.click(ControlId::txthledat);
    t.type(QStringLiteral("m"));  // "gam"
    QCOMPARE(list.listIndex(), 2);
    for (int i = 0; i < 5; ++i)
        t.key(Qt::Key_Down);
    QCOMPARE(list.listIndex(), 4);

    // Shrinks below the entry that was current.
    t.writeCatalogue(kStory, "Omega\r\n");
    loadStory(t);
    QCOMPARE(entriesOf(list), QStringList({"Omega"}));
    QCOMPARE(t.caption(ControlId::lblKolik), QStringLiteral("1"));
    QCOMPARE(list.listIndex(), -1);
    t.click(ControlId::txthledat);
    for (int i = 0; i < 3; ++i)
        t.key(Qt::Key_Down);
    QCOMPARE(list.listIndex(), 0);
    t.type(QStringLiteral("x"));  // "gamx": nothing begins so
    QCOMPARE(list.listIndex(), -1);

    // Shrinks to nothing.
    t.writeCatalogue(kStory, QByteArray());
    loadStory(t);
    QCOMPARE(list.listCount(), 0);
    QCOMPARE(t.caption(ControlId::lblKolik), QStringLiteral("0"));
    t.click(ControlId::txthledat);
    t.key(Qt::Key_Down);
    t.key(Qt::Key_Up);
    QCOMPARE(list.listIndex(), -1);
    QVERIFY(t.errors().isEmpty());
    QCOMPARE(t.openFiles(), QStringList());
}

void BadInputsTest::searchTextTheCodePageLacks_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("a letter the code page lacks") << QStringLiteral("Doom\u0416");
    QTest::newRow("a character outside the BMP") << QStringLiteral("Doom\U0001F600");
    QTest::newRow("a zero-width space") << QStringLiteral("Doom\u200B");
    QTest::newRow("half of a surrogate pair at the end") << QStringLiteral("Doom") + QChar(0xD83D);
}

// A character of the search text that the code page lacks reaches the list
// as the replacement byte, which no entry here holds: nothing is found. (The
// codec by itself drops the last two, and "Doom II" would be found.)
void BadInputsTest::searchTextTheCodePageLacks()
{
    QFETCH(QString, pasted);
    TestWindow t;
    t.writeCatalogue(kStory, "Doom II\r\nQuake\r\n");
    loadStory(t);
    t.click(ControlId::txthledat);
    t.window().txthledat()->setText(pasted);
    QCOMPARE(t.window().txthledat()->text(), pasted);
    QCOMPARE(t.window().lstSeznam()->listIndex(), -1);
    QVERIFY(!t.window().lstSeznam()->selected(0));
}

QTEST_MAIN(BadInputsTest)
#include "tst_bad_inputs.moc"
