// A click on a menu label: the list view, the category's marks, the
// catalogue read into the list with its count, and what happens when the
// catalogue can't be read.
#include "FaultFs.h"
#include "ListEntries.h"
#include "Menu.h"
#include "SetUp.h"
#include "TestWindow.h"
#include "Unprivileged.h"

#include "platform/AppPath.h"
#include "platform/Catalogue.h"
#include "platform/ListBox.h"
#include "window/TextBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTest>

#include <cerrno>
#include <optional>

#include <sys/stat.h>

namespace {

const ControlId kListView[] = {ControlId::lstSeznam,  ControlId::lblNazev,  ControlId::lblCislo, ControlId::txthledat,
                               ControlId::lblHledany, ControlId::lblCelkem, ControlId::lblKolik};

}  // namespace

class CategoriesTest : public QObject {
    Q_OBJECT
private slots:
    void eachMenuLabelLoadsItsCatalogue_data();
    void eachMenuLabelLoadsItsCatalogue();
    void linesBecomeEntries_data();
    void linesBecomeEntries();
    void readsToTheRealEndOfTheFile();
    void recenzeHoverBarIsHiddenByRowsOneTwoNineTen_data();
    void recenzeHoverBarIsHiddenByRowsOneTwoNineTen();
    void everyClickLoadsAnew();
    void searchTextStaysAndNoEntryIsCurrent();
    void failuresAreReportedAndTheWindowGoesOn_data();
    void failuresAreReportedAndTheWindowGoesOn();
    void sampleCataloguesAllHaveEntries();
    void aLoadedListShowsFromItsFirstEntry_data();
    void aLoadedListShowsFromItsFirstEntry();
};

void CategoriesTest::eachMenuLabelLoadsItsCatalogue_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t r = 0; r < menu().size(); ++r)
        QTest::newRow(qPrintable(nameOf(menu()[r].label))) << int(r);
}

void CategoriesTest::eachMenuLabelLoadsItsCatalogue()
{
    QFETCH(int, row);
    TestWindow t;
    // Every catalogue differs, so a wrong file shows.
    for (const MenuRow& m : menu())
        t.writeCatalogue(m.catalogue, QByteArray("Z ") + m.catalogue + "\r\nDruh\xe1 polo\x9eka\r\n");
    const MenuRow& m = menu()[std::size_t(row)];
    t.click(m.label);

    for (ControlId id : kListView)
        QVERIFY2(t.isShown(id), qPrintable(nameOf(id)));
    for (ControlId id : {ControlId::imgLogo, ControlId::lblwww, ControlId::lblmail})
        QVERIFY2(!t.isShown(id), qPrintable(nameOf(id)));
    for (const MenuRow& other : menu()) {
        QCOMPARE(t.isShown(other.selectionBar), &other == &m);
        QCOMPARE(t.isShown(other.selectionMarker), &other == &m);
    }
    QCOMPARE(entriesOf(t.list()), QStringList({"Z " + catalogueOf(m.label), QStringLiteral("Druhá položka")}));
    QCOMPARE(t.caption(ControlId::lblKolik), QStringLiteral("2"));
    QCOMPARE(t.window().lstSeznam()->listIndex(), -1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.window().lstSeznam()));
    QVERIFY(t.errors().isEmpty());
    QCOMPARE(t.openFiles(), QStringList());
}

void CategoriesTest::linesBecomeEntries_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("only empty lines") << QByteArray("\r\n\r\n\r\r\n") << QStringList();
    QTest::newRow("empty line between is skipped") << QByteArray("A\r\n\r\nB\r\n") << QStringList({"A", "B"});
    QTest::newRow("blanks kept and counted") << QByteArray("  \r\n x y \r\n") << QStringList({"  ", " x y "});
    QTest::newRow("equal lines stay") << QByteArray("Doom\r\nDoom\r\nDoom") << QStringList({"Doom", "Doom", "Doom"});
    QTest::newRow("lone CR ends a line, lone LF does not")
        << QByteArray("a\rb\nc\r\nd") << QStringList({"a", "b\nc", "d"});
    QTest::newRow("code page 1250") << QByteArray("\x8a\xedlen\xe1 j\xedzda \xc8\xe1st 2\r\n")
                                    << QStringList({QStringLiteral("Šílená jízda Část 2")});
}

void CategoriesTest::linesBecomeEntries()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, entries);
    TestWindow t;
    t.writeCatalogue(QStringLiteral("Story.dat"), file);
    t.click(ControlId::lblStory);
    QCOMPARE(entriesOf(t.list()), entries);
    QCOMPARE(t.caption(ControlId::lblKolik), QString::number(entries.size()));
    QVERIFY(t.errors().isEmpty());
}

// A file system that reports a size smaller than the file holds: the whole
// file is read all the same.
void CategoriesTest::readsToTheRealEndOfTheFile()
{
    if (!FaultFs::available())
        QSKIP("no FUSE mounts here (they need /dev/fuse and root)");
    TestWindow t;
    const QString disc = t.folder() + QStringLiteral("/Disk");
    QVERIFY(QDir().mkdir(disc));
    writeFile(disc + QStringLiteral("/Story.dat"), "Alfa\r\nBeta\r\nPolo\x9eka\r\n");
    FaultFs disk(disc, t.dataFolder(), {QStringLiteral("--size"), QStringLiteral("Story.dat=10")});
    QVERIFY2(disk.mounted(), qPrintable(disk.why()));
    QCOMPARE(QFileInfo(t.dataFolder() + QStringLiteral("/Story.dat")).size(), 10);

    t.click(ControlId::lblStory);
    QCOMPARE(entriesOf(t.list()), QStringList({"Alfa", "Beta", QStringLiteral("Položka")}));
    QCOMPARE(t.caption(ControlId::lblKolik), QStringLiteral("3"));
    QVERIFY(t.errors().isEmpty());
    QCOMPARE(t.openFiles(), QStringList());
}

void CategoriesTest::recenzeHoverBarIsHiddenByRowsOneTwoNineTen_data()
{
    eachMenuLabelLoadsItsCatalogue_data();
}

void CategoriesTest::recenzeHoverBarIsHiddenByRowsOneTwoNineTen()
{
    QFETCH(int, row);
    TestWindow t;
    const MenuRow& m = menu()[std::size_t(row)];
    t.writeCatalogue(m.catalogue, "x\r\n");
    // The pointer is on the label already; the bar of row 6 was left shown.
    t.moveOver(m.label);
    t.window().control(ControlId::imgnajeti_recenze)->show();
    t.clickHere(m.label);
    QVERIFY(t.isShown(m.selectionBar));
    const bool hides = row == 0 || row == 1 || row == 8 || row == 9;
    QCOMPARE(t.isShown(ControlId::imgnajeti_recenze), !hides);
}

void CategoriesTest::everyClickLoadsAnew()
{
    TestWindow t;
    t.writeCatalogue(QStringLiteral("Dema.dat"), "Alfa\r\nBeta\r\n");
    t.click(ControlId::lblDemoverze);
    t.click(ControlId::lblDemoverze);
    QCOMPARE(entriesOf(t.list()), QStringList({"Alfa", "Beta"}));
    QCOMPARE(t.caption(ControlId::lblKolik), QStringLiteral("2"));

    t.writeCatalogue(QStringLiteral("Dema.dat"), "Gama\r\n");
    t.click(ControlId::lblDemoverze);
    QCOMPARE(entriesOf(t.list()), QStringList({"Gama"}));
    QCOMPARE(t.caption(ControlId::lblKolik), QStringLiteral("1"));

    // Another category replaces the list; its marks replace the first's.
    t.writeCatalogue(QStringLiteral("Recenze.dat"), "R1\r\nR2\r\nR3");
    t.click(ControlId::lblRecenze);
    QCOMPARE(entriesOf(t.list()), QStringList({"R1", "R2", "R3"}));
    QCOMPARE(t.caption(ControlId::lblKolik), QStringLiteral("3"));
    QVERIFY(!t.isShown(ControlId::imgVybrani1_Dem));
    QVERIFY(t.isShown(ControlId::imgVybrani1_Recenze));
}

void CategoriesTest::searchTextStaysAndNoEntryIsCurrent()
{
    TestWindow t;
    t.writeCatalogue(QStringLiteral("Plne.dat"), "abc\r\nabd\r\n");
    t.type(QStringLiteral("ab"));  // in the start view, the box has the focus
    t.click(ControlId::lblPlne);
    QCOMPARE(t.window().txthledat()->text(), QStringLiteral("ab"));
    QCOMPARE(t.window().lstSeznam()->listIndex(), -1);
    for (int i = 0; i < 2; ++i)
        QVERIFY(!t.window().lstSeznam()->selected(i));
}

void CategoriesTest::failuresAreReportedAndTheWindowGoesOn_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("reportSays");
    QTest::newRow("no program folder") << "noprogramfolder" << 0 << "nelze zjistit, ve které složce program je";
    QTest::newRow("no Data folder") << "nodata" << 0 << "chybí složka „Data“ vedle programu";
    QTest::newRow("Data is a file") << "datafile" << 0 << "„Data“ vedle programu není složka";
    QTest::newRow("no catalogue file") << "nofile" << 0 << "soubor neexistuje";
    QTest::newRow("a folder in place of the file") << "folder" << 0 << "na jeho místě je složka";
    QTest::newRow("a pipe in place of the file") << "pipe" << 0 << "není to obyčejný soubor";
    QTest::newRow("a dangling link") << "dangling" << 0 << "je to odkaz na soubor, který neexistuje";
    QTest::newRow("a symlink loop in place of the file") << "loop" << 0 << "tvoří kruh";
    QTest::newRow("access denied to the Data folder") << "denied-folder" << 0 << "přístup ke složce „Data“ byl odepřen";
    QTest::newRow("access denied to the file") << "denied-file" << 0 << "přístup k souboru byl odepřen";
    QTest::newRow("access denied to a link target")
        << "denied-target" << 0 << "je to odkaz a přístup k jeho cíli byl odepřen";
    // The system's own words for the error, in the language it speaks.
    const QString readError = "nelze načíst celý: chyba při čtení (" + qt_error_string(EIO) + "). ";
    QTest::newRow("a read error after 32 KiB")
        << "eio-later" << 2184 << readError + "Položek načtených před chybou: 2184.";
    QTest::newRow("a read error at the first read")
        << "eio-first" << 0 << readError + "Položek načtených před chybou: 0.";
    QTest::newRow("a 32,768th line")
        << "toolong" << 32766 << "má víc než 32767 řádků; přečteno je jen prvních 32767. Položek v seznamu: 32766.";
    QTest::newRow("more than 32,767 empty lines") << "emptylines" << 0
                                                  << "má víc než 32767 řádků; přečteno je jen prvních 32767. "
                                                     "Položek v seznamu: 0.";
    QTest::newRow("more entry text than the program keeps") << "toolarge" << 1
                                                            << "(nejvýš 64 MiB); přečteny jsou jen celé položky do "
                                                               "této meze. Položek v seznamu: 1.";
}

// Every way a catalogue can fail to load, each with its own cause in the
// report. Read errors come from a real file system through the kernel
// (FUSE); access is denied to a user without root's rights.
void CategoriesTest::failuresAreReportedAndTheWindowGoesOn()
{
    QFETCH(QString, setup);
    QFETCH(int, entries);
    QFETCH(QString, reportSays);
    if (setup.startsWith(QLatin1String("denied-")) && runningAsRoot()) {
        const RerunResult nobody = rerunAsNobody();
        QVERIFY2(nobody.passed, qPrintable(nobody.output));
        return;
    }
    if (setup.startsWith(QLatin1String("eio-")) && !FaultFs::available())
        QSKIP("no FUSE mounts here (they need /dev/fuse and root)");

    TestWindow t;
    // Something from before, so that a stale count or list would show.
    t.writeCatalogue(QStringLiteral("Recenze.dat"), "stary\r\nobsah\r\nseznamu\r\n");
    t.click(ControlId::lblRecenze);

    const QString path = t.dataFolder() + QStringLiteral("/Trainery.dat");
    const QString locked = t.folder() + QStringLiteral("/Locked");
    std::optional<FaultFs> disk;
    if (setup == "noprogramfolder") {
        t.writeCatalogue(QStringLiteral("Trainery.dat"), "nic\r\n");
        platform::setAppPathForTesting(QString());
    } else if (setup == "nodata") {
        QVERIFY(QDir(t.dataFolder()).removeRecursively());
    } else if (setup == "datafile") {
        QVERIFY(QDir(t.dataFolder()).removeRecursively());
        QFile data(t.dataFolder());
        QVERIFY(data.open(QIODevice::WriteOnly));
    } else if (setup == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (setup == "pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (setup == "dangling") {
        QVERIFY(QFile::link(t.folder() + QStringLiteral("/Missing.dat"), path));
    } else if (setup == "loop") {
        QVERIFY(QFile::link(path, path));
    } else if (setup == "denied-folder") {
        t.writeCatalogue(QStringLiteral("Trainery.dat"), "nic\r\n");
        QVERIFY(QFile::setPermissions(t.dataFolder(), QFileDevice::Permissions()));
    } else if (setup == "denied-file") {
        t.writeCatalogue(QStringLiteral("Trainery.dat"), "nic\r\n");
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (setup == "denied-target") {
        QVERIFY(QDir().mkdir(locked));
        QVERIFY(QFile::link(locked + QStringLiteral("/Trainery.dat"), path));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    } else if (setup.startsWith(QLatin1String("eio-"))) {
        // 5,000 entries of 15 bytes a line: 2,184 whole lines before the
        // error, and a line that it cuts off is no entry.
        const QString disc = t.folder() + QStringLiteral("/Disk");
        QVERIFY(QDir().mkdir(disc));
        QByteArray file;
        for (int i = 0; i < 5000; ++i)
            file += "Polo\x9eka " + QByteArray::number(i).rightJustified(5, '0') + "\r\n";
        writeFile(disc + QStringLiteral("/Trainery.dat"), file);
        QVERIFY(QFile::remove(t.dataFolder() + QStringLiteral("/Recenze.dat")));  // the mount point is empty
        const QString readable = setup == "eio-first" ? QStringLiteral("0") : QStringLiteral("32768");
        disk.emplace(disc, t.dataFolder(), QStringList{QStringLiteral("--eio-after"), "Trainery.dat=" + readable});
        QVERIFY2(disk->mounted(), qPrintable(disk->why()));
    } else if (setup == "toolong") {
        // 32,768 lines, the second one empty: 32,766 entries come before
        // the line that is one too many.
        QByteArray file = "prvni\r\n\r\n";
        for (int i = 2; i < 32768; ++i)
            file += "radek " + QByteArray::number(i) + "\r\n";
        t.writeCatalogue(QStringLiteral("Trainery.dat"), file);
    } else if (setup == "emptylines") {
        t.writeCatalogue(QStringLiteral("Trainery.dat"), QByteArray(100000 * 2, '\r').replace("\r\r", "\r\n"));
    } else if (setup == "toolarge") {
        // One entry, then one line of zero bytes (a hole in the file) that
        // takes the entry text over the bound.
        t.writeCatalogue(QStringLiteral("Trainery.dat"), "Alfa\r\n");
        QVERIFY(QFile::resize(path, 6 + platform::kMaxCatalogueBytes));
    }
    t.click(ControlId::lblTrainery);

    QCOMPARE(t.errors().size(), 1);
    const QString report = t.errors().first();
    QVERIFY2(report.startsWith(QStringLiteral("Katalog „Trainery.dat“ ")), qPrintable(report));
    QVERIFY2(report.contains(reportSays), qPrintable(report));
    QVERIFY2(report.count(QLatin1Char('(')) <= 1, qPrintable(report));
    for (ControlId id : kListView)
        QVERIFY(t.isShown(id));
    QVERIFY(t.isShown(ControlId::imgVybrani1_Trainery));
    QVERIFY(!t.isShown(ControlId::imgVybrani1_Recenze));
    QCOMPARE(t.window().lstSeznam()->listCount(), entries);
    QCOMPARE(t.caption(ControlId::lblKolik), QString::number(entries));
    QCOMPARE(t.openFiles(), QStringList());

    // The window goes on working.
    disk.reset();
    QFile::setPermissions(t.dataFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    platform::setAppPathForTesting(t.folder());
    if (!QFileInfo(t.dataFolder()).isDir()) {
        QFile::remove(t.dataFolder());
        QVERIFY(QDir().mkpath(t.dataFolder()));
    }
    t.writeCatalogue(QStringLiteral("Recenze.dat"), "stary\r\nobsah\r\nseznamu\r\n");
    t.click(ControlId::lblRecenze);
    QCOMPARE(t.window().lstSeznam()->listCount(), 3);
    QCOMPARE(t.errors().size(), 1);
}

void CategoriesTest::sampleCataloguesAllHaveEntries()
{
    TestWindow t;
    platform::setAppPathForTesting(QStringLiteral(KV_PROGRAM_DIR));
    for (const MenuRow& m : menu()) {
        t.click(m.label);
        QVERIFY2(t.window().lstSeznam()->listCount() >= 20, m.catalogue);
        QCOMPARE(t.caption(ControlId::lblKolik), QString::number(t.window().lstSeznam()->listCount()));
    }
    QVERIFY(t.errors().isEmpty());
}

namespace {

// What comes between scrolling Demoverze down and the click that is checked.
struct Before {
    void (*run)(TestWindow&);
};

QByteArray numberedLines(const QByteArray& text, int count)
{
    QByteArray file;
    for (int i = 1; i <= count; ++i)
        file += text + ' ' + QByteArray::number(i).rightJustified(5, '0') + "\r\n";
    return file;
}

}  // namespace
Q_DECLARE_METATYPE(Before)

void CategoriesTest::aLoadedListShowsFromItsFirstEntry_data()
{
    QTest::addColumn<Before>("before");
    QTest::addColumn<ControlId>("category");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("reports");
    QTest::newRow("another category") << Before{[](TestWindow&) {}} << ControlId::lblPlne << 300 << 0;
    QTest::newRow("the same category again") << Before{[](TestWindow&) {}} << ControlId::lblDemoverze << 300 << 0;
    QTest::newRow("after the info panel")
        << Before{[](TestWindow& t) { t.click(ControlId::lblInfo); }} << ControlId::lblPlne << 300 << 0;
    // The load stops at the 32,768th line; the list keeps what came before.
    QTest::newRow("a load that fails part-way")
        << Before{[](TestWindow& t) { t.writeCatalogue(QStringLiteral("Plne.dat"), numberedLines("Plna", 32768)); }}
        << ControlId::lblPlne << 32767 << 1;
}

// The list scrolled far down with the mouse wheel; the next category click
// shows the new list from its first entry, with the scroll bar at its start
// and no entry current.
void CategoriesTest::aLoadedListShowsFromItsFirstEntry()
{
    QFETCH(Before, before);
    QFETCH(ControlId, category);
    QFETCH(int, entries);
    QFETCH(int, reports);
    TestWindow t;
    t.writeCatalogue(QStringLiteral("Dema.dat"), numberedLines("Demo", 300));
    t.writeCatalogue(QStringLiteral("Plne.dat"), numberedLines("Plna", 300));
    t.click(ControlId::lblDemoverze);
    t.wheel(ControlId::lstSeznam, 40);
    t.settle();
    platform::ListBox& list = t.list();
    QVERIFY2(list.indexAt(QPoint(1, 1)).row() >= 100, "the wheel did not scroll the list");

    before.run(t);
    t.click(category);
    t.settle();
    QCOMPARE(list.listCount(), entries);
    QCOMPARE(t.errors().size(), reports);
    QCOMPARE(list.verticalScrollBar()->value(), list.verticalScrollBar()->minimum());
    QCOMPARE(list.indexAt(QPoint(1, 1)).row(), 0);
    QCOMPARE(list.listIndex(), -1);
}

QTEST_MAIN(CategoriesTest)
#include "tst_categories.moc"
