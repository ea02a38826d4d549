// The search box: every change of its text makes the first entry that
// begins with it current; Up and Down step through the list.
#include "ListEntries.h"
#include "TestWindow.h"

#include "platform/CodePage.h"
#include "platform/ListBox.h"
#include "window/TextBox.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace {

// Index: entries 2 and 3 are the first with "a"/"A"; "Česko" and
// "čestmír" differ from "Cesta" only by the accent.
const char* const kEntries[] = {
    "Zebra 2",        "Bitva o Kelvaron", "armáda noci",  "Arena",        "Česko hraje",
    "čestmír a drak", "Cesta domů",       "ŠKODA rallye", "škola kouzel", "Ďábel",
};

// Builds the catalogue bytes: kEntries at indices 0 to 9, then filler i as "Výplň" with the number
// 100 + i at index 10 + i. Each line ends in CR LF, as the catalogue files do.
QByteArray catalogue(int fillers)
{
    // Written in the code page the catalogues use.
    QByteArray bytes;
    for (const char* entry : kEntries)
        bytes += platform::toCodePage(QString::fromUtf8(entry)) + "\r\n";
    for (int i = 0; i < fillers; ++i)
        bytes += platform::toCodePage(QStringLiteral("Výplň %1").arg(100 + i)) + "\r\n";
    return bytes;
}

// A window with the ten kEntries, plus any fillers, loaded as the demo category. Clicking
// lblDemoverze fills the list and leaves the focus there, so the constructor clicks the search box
// again; only then do typed text and arrow keys reach txthledat.
class Loaded : public TestWindow {
public:
    explicit Loaded(int fillers = 0)
    {
        writeCatalogue(QStringLiteral("Dema.dat"), catalogue(fillers));
        click(ControlId::lblDemoverze);
        click(ControlId::txthledat);  // the click left the focus on the list
    }
    // The list's current index, which is -1 when no entry is current.
    int current() { return list().listIndex(); }
    // The selected rows, so tests can check that the selection follows the current entry.
    QList<int> selection() { return selectedRows(list()); }
};

}  // namespace

class SearchBoxTest : public QObject {
    Q_OBJECT
private slots:
    void typedTextFindsFirstEntryBeginningWithIt_data();
    void typedTextFindsFirstEntryBeginningWithIt();
    void deletingWidensAndEmptyTextFindsFirstEntry();
    void foundEntryIsScrolledIntoView();
    void arrowKeysStepThroughTheList_data();
    void arrowKeysStepThroughTheList();
    void holdingDownStopsAtTheLastEntry();
    void downOnAnEmptyListDoesNothing();
    void searchThenDownThenOneMoreCharacter();
    void beforeAnyCategoryNothingVisibleChanges();
    void nextChangeAfterACategoryClickSearchesTheNewList();
};

// Expected is an index into kEntries, or -1 for no match. For example, "are" passes "armáda noci"
// at 2, because its third letter differs, and lands on "Arena" at 3. "ces" passes the Č/č entries
// at 4 and 5 and finds "Cesta domů" at 6.
void SearchBoxTest::typedTextFindsFirstEntryBeginningWithIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    QTest::newRow("lower case finds lower and upper") << "a" << 2;
    QTest::newRow("narrowing") << "are" << 3;
    QTest::newRow("upper case") << "ARM" << 2;
    QTest::newRow("accented capital by its small letter") << "čes" << 4;
    QTest::newRow("accented small letter by its capital") << "ČESTM" << 5;
    QTest::newRow("accent matters") << "ces" << 6;
    QTest::newRow("Š and š") << "šk" << 7;
    QTest::newRow("a blank is a character") << "bitva o" << 1;
    QTest::newRow("no entry begins so") << "xyz" << -1;
    QTest::newRow("longer than every entry") << "Arena je velká" << -1;
    QTest::newRow("character outside the code page") << "Ω" << -1;
}

// Besides the found index, the selection is exactly that one row, or empty when nothing matches,
// and the focus stays in the box.
void SearchBoxTest::typedTextFindsFirstEntryBeginningWithIt()
{
    QFETCH(QString, typed);
    QFETCH(int, expected);
    Loaded t;
    t.type(typed);
    QCOMPARE(t.window().txthledat()->text(), typed);
    QCOMPARE(t.current(), expected);
    QCOMPARE(t.selection(), expected < 0 ? QList<int>() : QList<int>{expected});
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.window().txthledat()));
}

// "arx" matches nothing, giving -1. One Backspace leaves "ar", found at 2. Two more empty the
// text.
void SearchBoxTest::deletingWidensAndEmptyTextFindsFirstEntry()
{
    Loaded t;
    t.type(QStringLiteral("arx"));
    QCOMPARE(t.current(), -1);
    t.key(Qt::Key_Backspace);
    QCOMPARE(t.current(), 2);
    t.key(Qt::Key_Backspace);
    t.key(Qt::Key_Backspace);
    // Every entry begins with the empty text: the first one is found.
    QCOMPARE(t.window().txthledat()->text(), QString());
    QCOMPARE(t.current(), 0);
    QCOMPARE(t.selection(), QList<int>{0});
}

// The 200 fillers make the list scroll. "výplň 29" first matches "Výplň 290", filler 190, so the
// index is 10 + 190. That row's rectangle must lie wholly inside the viewport.
void SearchBoxTest::foundEntryIsScrolledIntoView()
{
    Loaded t(200);
    QVERIFY(t.list().verticalScrollBar()->isVisible());
    t.type(QStringLiteral("výplň 29"));
    QCOMPARE(t.current(), 10 + 190);
    const QRect row = t.list().visualRect(t.list().model()->index(t.current(), 0));
    QVERIFY(t.list().viewport()->rect().contains(row));
}

// Down with no current entry goes to 0. Up from 0, or with no current entry, leaves -1. Down on
// the last entry, 9, stays. Modifiers change nothing. Every other key leaves "arm" at 2.
void SearchBoxTest::arrowKeysStepThroughTheList_data()
{
    QTest::addColumn<QString>("typed");  // sets the start entry
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");
    const int none = Qt::NoModifier;
    QTest::newRow("Down with no current entry") << "xyz" << int(Qt::Key_Down) << none << 0;
    QTest::newRow("Down moves one on") << "arm" << int(Qt::Key_Down) << none << 3;
    QTest::newRow("Down at the last entry stays") << "ďáb" << int(Qt::Key_Down) << none << 9;
    QTest::newRow("Up moves one back") << "arm" << int(Qt::Key_Up) << none << 1;
    QTest::newRow("Up from the first leaves none") << "zeb" << int(Qt::Key_Up) << none << -1;
    QTest::newRow("Up with no current entry") << "xyz" << int(Qt::Key_Up) << none << -1;
    QTest::newRow("Shift+Up") << "arm" << int(Qt::Key_Up) << int(Qt::ShiftModifier) << 1;
    QTest::newRow("Ctrl+Down") << "arm" << int(Qt::Key_Down) << int(Qt::ControlModifier) << 3;
    QTest::newRow("Alt+Down") << "arm" << int(Qt::Key_Down) << int(Qt::AltModifier) << 3;
    // The rows for the other keys are named by each key's code in hex.
    for (Qt::Key other :
         {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Return})
        QTest::newRow(qPrintable(QStringLiteral("other key %1").arg(other, 0, 16))) << "arm" << int(other) << none << 2;
}

void SearchBoxTest::arrowKeysStepThroughTheList()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    Loaded t;
    t.type(typed);
    t.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(t.current(), expected);
    QCOMPARE(t.selection(), expected < 0 ? QList<int>() : QList<int>{expected});
    // The keys neither change the text nor move the focus.
    QCOMPARE(t.window().txthledat()->text(), typed);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.window().txthledat()));
}

// Five fillers give 15 entries, so 40 presses of Down are far more than the 14 steps to the last
// entry. Stepping must stop there, and the count label still shows the list's size.
void SearchBoxTest::holdingDownStopsAtTheLastEntry()
{
    Loaded t(5);
    for (int i = 0; i < 40; ++i)
        QTest::keyEvent(QTest::Press, t.window().txthledat(), Qt::Key_Down, Qt::NoModifier, -1);
    QCOMPARE(t.current(), t.list().listCount() - 1);
    QCOMPARE(t.caption(ControlId::lblKolik), QString::number(t.list().listCount()));
}

// The category file holds only two blank lines. Down, Up and typing must leave no current entry
// and report no error.
void SearchBoxTest::downOnAnEmptyListDoesNothing()
{
    TestWindow t;
    t.writeCatalogue(QStringLiteral("Story.dat"), "\r\n\r\n");
    t.click(ControlId::lblStory);
    t.click(ControlId::txthledat);
    t.key(Qt::Key_Down);
    t.key(Qt::Key_Up);
    t.type(QStringLiteral("a"));
    QCOMPARE(t.window().lstSeznam()->listIndex(), -1);
    QVERIFY(t.errors().isEmpty());
}

// "a" finds 2, and two presses of Down step to 4. Typing "r" makes "ar", and that text is searched
// from the top again, finding 2, rather than stepping on from 4.
void SearchBoxTest::searchThenDownThenOneMoreCharacter()
{
    Loaded t;
    t.type(QStringLiteral("a"));
    t.key(Qt::Key_Down);
    t.key(Qt::Key_Down);
    QCOMPARE(t.current(), 4);
    t.type(QStringLiteral("r"));
    QCOMPARE(t.current(), 2);
}

// With no category loaded yet, typing and arrow keys change no visible control and make no entry
// current. The count stays "0".
void SearchBoxTest::beforeAnyCategoryNothingVisibleChanges()
{
    TestWindow t;
    const QStringList before = t.visibleControls();
    t.type(QStringLiteral("abc"));
    t.key(Qt::Key_Down);
    t.key(Qt::Key_Up);
    t.key(Qt::Key_Down);
    QCOMPARE(t.visibleControls(), before);
    QCOMPARE(t.window().lstSeznam()->listIndex(), -1);
    QCOMPARE(t.caption(ControlId::lblKolik), QStringLiteral("0"));
    QVERIFY(t.errors().isEmpty());
}

// Clicking lblRecenze loads the new catalogue and clears the current entry. The next change,
// "ark", searches only the new list: "Bod", "Argo" and "Arkáda" give index 2, while the old list
// would have matched nothing.
void SearchBoxTest::nextChangeAfterACategoryClickSearchesTheNewList()
{
    Loaded t;
    t.type(QStringLiteral("ar"));
    QCOMPARE(t.current(), 2);
    t.writeCatalogue(QStringLiteral("Recenze.dat"), "Bod\r\nArgo\r\nArkáda\r\n");
    t.click(ControlId::lblRecenze);
    QCOMPARE(t.current(), -1);
    t.click(ControlId::txthledat);
    t.type(QStringLiteral("k"));
    QCOMPARE(t.current(), 2);
}

QTEST_MAIN(SearchBoxTest)
#include "tst_search_box.moc"
