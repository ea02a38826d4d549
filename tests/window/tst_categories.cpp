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
#include "platform/SystemError.h"
#include "window/TextBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

namespace {

// Where a failure row sets up what makes Trainery.dat fail: the window, with
// another catalogue loaded before, and what the row keeps until the click
// is done.
struct FailureScene {
    explicit FailureScene(TestWindow& window)
        : t(window)
        , path(window.dataFolder() + QStringLiteral("/Trainery.dat"))
        , locked(window.folder() + QStringLiteral("/Locked"))
    {
    }
    ~FailureScene()
    {
        if (terminal >= 0)
            ::close(terminal);
    }
    FailureScene(const FailureScene&) = delete;
    FailureScene& operator=(const FailureScene&) = delete;

    TestWindow& t;
    const QString path;    // Data/Trainery.dat
    const QString locked;  // a folder the row may lock
    std::optional<FaultFs> disk;
    int terminal = -1;  // the master side of a pseudo-terminal
};

struct FailureRow {
    const char* name;
    enum class Needs { Nothing, Fuse, NotRoot } needs;
    void (*setUp)(FailureScene&);
    int entries;
    QString reportSays;
};

// Trainery.dat shown through a FUSE file system that gives the faults
// asked for: 5,000 entries of 15 bytes a line, so 2,184 whole lines come
// before a read error after 32 KiB, and a line that it cuts off is no entry.
void mountFaultyCatalogue(FailureScene& s, const QStringList& faults)
{
    const QString disc = s.t.folder() + QStringLiteral("/Disk");
    QVERIFY(QDir().mkdir(disc));
    QByteArray file;
    for (int i = 0; i < 5000; ++i)
        file += "Polo\x9eka " + QByteArray::number(i).rightJustified(5, '0') + "\r\n";
    writeFile(disc + QStringLiteral("/Trainery.dat"), file);
    QVERIFY(QFile::remove(s.t.dataFolder() + QStringLiteral("/Recenze.dat")));  // the mount point is empty
    s.disk.emplace(disc, s.t.dataFolder(), faults);
    QVERIFY2(s.disk->mounted(), qPrintable(s.disk->why()));
}

// A unix socket bound at the path; it stays when its descriptor goes.
void bindSocket(FailureScene& s)
{
    const QByteArray name = QFile::encodeName(s.path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY2(std::size_t(name.size()) < sizeof address.sun_path, name.constData());
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    QVERIFY(bound);
}

// A link to the other side of a pseudo-terminal that is still locked, so
// that opening it fails (EIO).
void linkLockedTerminal(FailureScene& s)
{
    s.terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(s.terminal >= 0);
    const char* other = ::ptsname(s.terminal);
    QVERIFY(other);
    QVERIFY(QFile::link(QFile::decodeName(other), s.path));
}

// Every way a catalogue can fail to load, each with its own cause in the
// report.
const std::vector<FailureRow>& failureRows()
{
    using Needs = FailureRow::Needs;
    // The system's own words for the error, in the language it speaks.
    const auto readError = [](int error, int entries) {
        return "nelze načíst celý: chyba při čtení (" + platform::systemErrorText(error)
               + "). Položek načtených před chybou: " + QString::number(entries) + '.';
    };
    static const std::vector<FailureRow> rows = {
        {"no program folder", Needs::Nothing,
         [](FailureScene& s) {
             s.t.writeCatalogue(QStringLiteral("Trainery.dat"), "nic\r\n");
             platform::setAppPathForTesting(QString());
         },
         0, "nelze zjistit, ve které složce program je"},
        {"no Data folder", Needs::Nothing, [](FailureScene& s) { QVERIFY(QDir(s.t.dataFolder()).removeRecursively()); },
         0, "chybí složka „Data“ vedle programu"},
        {"Data is a file", Needs::Nothing,
         [](FailureScene& s) {
             QVERIFY(QDir(s.t.dataFolder()).removeRecursively());
             QFile data(s.t.dataFolder());
             QVERIFY(data.open(QIODevice::WriteOnly));
         },
         0, "„Data“ vedle programu není složka"},
        {"no catalogue file", Needs::Nothing, [](FailureScene&) {}, 0, "soubor neexistuje"},
        {"a folder in place of the file", Needs::Nothing, [](FailureScene& s) { QVERIFY(QDir().mkdir(s.path)); }, 0,
         "na jeho místě je složka"},
        {"a pipe in place of the file", Needs::Nothing,
         [](FailureScene& s) { QCOMPARE(::mkfifo(QFile::encodeName(s.path).constData(), 0644), 0); }, 0,
         "není to obyčejný soubor"},
        // A socket, or a terminal that is locked, refuses to be opened at
        // all: what it is shows only from a look at the path.
        {"a socket in place of the file", Needs::Nothing, bindSocket, 0, "není to obyčejný soubor"},
        {"a link to a locked terminal", Needs::Nothing, linkLockedTerminal, 0, "není to obyčejný soubor"},
        {"a dangling link", Needs::Nothing,
         [](FailureScene& s) { QVERIFY(QFile::link(s.t.folder() + QStringLiteral("/Missing.dat"), s.path)); }, 0,
         "je to odkaz na soubor, který neexistuje"},
        {"a symlink loop in place of the file", Needs::Nothing,
         [](FailureScene& s) { QVERIFY(QFile::link(s.path, s.path)); }, 0, "tvoří kruh"},
        // Access is denied to a user without root's rights.
        {"access denied to the Data folder", Needs::NotRoot,
         [](FailureScene& s) {
             s.t.writeCatalogue(QStringLiteral("Trainery.dat"), "nic\r\n");
             QVERIFY(QFile::setPermissions(s.t.dataFolder(), QFileDevice::Permissions()));
         },
         0, "přístup ke složce „Data“ byl odepřen"},
        {"access denied to the file", Needs::NotRoot,
         [](FailureScene& s) {
             s.t.writeCatalogue(QStringLiteral("Trainery.dat"), "nic\r\n");
             QVERIFY(QFile::setPermissions(s.path, QFileDevice::WriteOwner));
         },
         0, "přístup k souboru byl odepřen"},
        {"access denied to a link target", Needs::NotRoot,
         [](FailureScene& s) {
             QVERIFY(QDir().mkdir(s.locked));
             QVERIFY(QFile::link(s.locked + QStringLiteral("/Trainery.dat"), s.path));
             QVERIFY(QFile::setPermissions(s.locked, QFileDevice::Permissions()));
         },
         0, "je to odkaz a přístup k jeho cíli byl odepřen"},
        // Read errors come from a real file system through the kernel.
        {"a read error after 32 KiB", Needs::Fuse,
         [](FailureScene& s) {
             mountFaultyCatalogue(s, {QStringLiteral("--eio-after"), "Trainery.dat=32768"});
         },
         2184, readError(EIO, 2184)},
        {"a read error at the first read", Needs::Fuse,
         [](FailureScene& s) {
             mountFaultyCatalogue(s, {QStringLiteral("--eio-after"), "Trainery.dat=0"});
         },
         0, readError(EIO, 0)},
        // A file system that answers every call as if a signal had come
        // is given up on.
        {"every read interrupted", Needs::Fuse,
         [](FailureScene& s) {
             mountFaultyCatalogue(s, {QStringLiteral("--eintr-read"), "Trainery.dat"});
         },
         0, readError(EINTR, 0)},
        {"every open interrupted", Needs::Fuse,
         [](FailureScene& s) {
             mountFaultyCatalogue(s, {QStringLiteral("--eintr-open"), "Trainery.dat"});
         },
         0, "soubor nelze otevřít (" + platform::systemErrorText(EINTR) + ')'},
        {"a 32,768th line", Needs::Nothing,
         [](FailureScene& s) {
             // The second line is empty: 32,766 entries come before the
             // line that is one too many.
             QByteArray file = "prvni\r\n\r\n";
             for (int i = 2; i < 32768; ++i)
                 file += "radek " + QByteArray::number(i) + "\r\n";
             s.t.writeCatalogue(QStringLiteral("Trainery.dat"), file);
         },
         32766, "má víc než 32767 řádků; přečteno je jen prvních 32767. Položek v seznamu: 32766."},
        {"more than 32,767 empty lines", Needs::Nothing,
         [](FailureScene& s) {
             s.t.writeCatalogue(QStringLiteral("Trainery.dat"), QByteArray(100000 * 2, '\r').replace("\r\r", "\r\n"));
         },
         0, "má víc než 32767 řádků; přečteno je jen prvních 32767. Položek v seznamu: 0."},
        {"more entry text than the program keeps", Needs::Nothing,
         [](FailureScene& s) {
             // One entry, then one line of zero bytes (a hole in the file)
             // that takes the entry text over the bound.
             s.t.writeCatalogue(QStringLiteral("Trainery.dat"), "Alfa\r\n");
             QVERIFY(QFile::resize(s.path, 6 + platform::kMaxCatalogueBytes));
         },
         1, "(nejvýš 64 MiB); přečteny jsou jen celé položky do této meze. Položek v seznamu: 1."},
    };
    return rows;
}

}  // namespace

void CategoriesTest::failuresAreReportedAndTheWindowGoesOn_data()
{
    QTest::addColumn<int>("row");
    const std::vector<FailureRow>& rows = failureRows();
    for (std::size_t r = 0; r < rows.size(); ++r)
        QTest::newRow(rows[r].name) << int(r);
}

// The report names the file and the cause, the list holds what was read
// before the failure, and the window goes on working.
void CategoriesTest::failuresAreReportedAndTheWindowGoesOn()
{
    QFETCH(int, row);
    const FailureRow& failure = failureRows()[std::size_t(row)];
    if (failure.needs == FailureRow::Needs::NotRoot && runningAsRoot()) {
        const RerunResult nobody = rerunAsNobody();
        QVERIFY2(nobody.passed, qPrintable(nobody.output));
        return;
    }
    if (failure.needs == FailureRow::Needs::Fuse && !FaultFs::available())
        QSKIP("no FUSE mounts here (they need /dev/fuse and root)");

    TestWindow t;
    // Something from before, so that a stale count or list would show.
    t.writeCatalogue(QStringLiteral("Recenze.dat"), "stary\r\nobsah\r\nseznamu\r\n");
    t.click(ControlId::lblRecenze);

    FailureScene scene(t);
    failure.setUp(scene);
    if (QTest::currentTestFailed())
        return;
    t.click(ControlId::lblTrainery);

    QCOMPARE(t.errors().size(), 1);
    const QString report = t.errors().first();
    QVERIFY2(report.startsWith(QStringLiteral("Katalog „Trainery.dat“ ")), qPrintable(report));
    QVERIFY2(report.contains(failure.reportSays), qPrintable(report));
    QVERIFY2(report.count(QLatin1Char('(')) <= 1, qPrintable(report));
    for (ControlId id : kListView)
        QVERIFY(t.isShown(id));
    QVERIFY(t.isShown(ControlId::imgVybrani1_Trainery));
    QVERIFY(!t.isShown(ControlId::imgVybrani1_Recenze));
    QCOMPARE(t.window().lstSeznam()->listCount(), failure.entries);
    QCOMPARE(t.caption(ControlId::lblKolik), QString::number(failure.entries));
    QCOMPARE(t.openFiles(), QStringList());

    // The window goes on working.
    scene.disk.reset();
    QFile::setPermissions(t.dataFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(scene.locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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
