// The list search over a list box, a combo box and any other control.

#include "MessageRecorder.h"

#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/WinMessages.h"
#include "search/SearchModule.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace platform;
using SearchModule::FindListItem;

namespace {

// These are the two kinds of control the search reads entries from, and each find row runs against
// both.
enum class Kind { List, Combo };

// Entries go in through a Fill batch in the given order, so an expected index is the entry's
// position in the list given.
std::unique_ptr<QWidget> makeControl(Kind kind, const QStringList& entries)
{
    if (kind == Kind::List) {
        auto list = std::make_unique<ListBox>();
        ListBox::Fill batch(*list);
        for (const QString& e : entries)
            list->addItem(e);
        return list;
    }
    auto combo = std::make_unique<ComboBox>();
    ComboBox::Fill batch(*combo);
    for (const QString& e : entries)
        combo->addItem(e);
    return combo;
}

// `count` filler entries with `needle` at `at`.
std::unique_ptr<QWidget> makeLongControl(Kind kind, int count, int at)
{
    QStringList entries(count, QStringLiteral("Filler"));
    entries[at] = QStringLiteral("Needle");
    return makeControl(kind, entries);
}

const char* kindName(Kind kind)
{
    return kind == Kind::List ? "list box" : "combo box";
}

}  // namespace

// Kind must be a known metatype to serve as a QTest column and be read back by QFETCH.
Q_DECLARE_METATYPE(Kind)

class TestFindListItem : public QObject {
    Q_OBJECT

private slots:
    void find_data();
    void find();
    void entryBeyond16Bits_data();
    void entryBeyond16Bits();
    void otherControlGetsNoMessage_data();
    void otherControlGetsNoMessage();
    void findLeavesListAsItWas();
};

void TestFindListItem::find_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<int>("expected");

    // Each case is added once for each kind of control. A start of -1 searches from the top.
    struct Row {
        const char* name;
        QStringList entries;
        QString text;
        int start;
        bool exact;
        int expected;
    };
    // With abc the start index shows how the search moves: it begins after start, goes to the end,
    // wraps to the top and reaches start itself last. For "a", starting at 2 passes b3 and finds
    // a4, starting at 4 wraps to a0, and starting at 0 finds a2.
    const QStringList abc{QStringLiteral("a0"), QStringLiteral("b1"), QStringLiteral("a2"), QStringLiteral("b3"),
                          QStringLiteral("a4")};
    // Going by the rows, a character the code page lacks becomes this 0x1A on both sides. So "Ωx"
    // finds the entry starting with 0x1A, not the one starting with a question mark.
    const QString replaced = QChar(0x1A) + QStringLiteral("xyz");
    // Case is ignored for accented letters too, but a letter and its accented form differ. Exact
    // asks for the whole entry; otherwise a prefix is enough. Empty text is a prefix of every
    // entry, so it finds the entry after start, yet exact finds nothing. A start past the end or
    // below -1 searches the whole list from the top.
    const Row rows[] = {
        {"empty list", {}, QStringLiteral("a"), -1, false, -1},
        {"empty list, exact", {}, QStringLiteral("a"), -1, true, -1},
        {"text longer than every entry", {"Ab", "Abc"}, QStringLiteral("Abcd"), -1, false, -1},
        {"text longer than every entry, exact", {"Ab", "Abc"}, QStringLiteral("Abcd"), -1, true, -1},
        {"prefix, case ignored", {"Quake", "Doom 2", "DOOM"}, QStringLiteral("doo"), -1, false, 1},
        {"accented capital", {"Cesta", "Česko"}, QStringLiteral("čes"), -1, false, 1},
        {"accented small", {"ŠKODA Favorit"}, QStringLiteral("škoda"), -1, false, 0},
        {"accented whole", {"škoda 120", "škoda"}, QStringLiteral("ŠKODA"), -1, true, 1},
        {"polish, slovak", {"Łódź", "ľuboš", "Ąb"}, QStringLiteral("ĽUBOŠ"), -1, true, 1},
        {"accent differs", {"Česko"}, QStringLiteral("ces"), -1, false, -1},
        {"accent differs the other way", {"Cesta"}, QStringLiteral("čes"), -1, false, -1},
        {"long vowel differs", {"Ápril"}, QStringLiteral("a"), -1, false, -1},
        {"exact skips a mere prefix", {"abc", "ab", "AB"}, QStringLiteral("ab"), -1, true, 1},
        {"exact, nothing equal", {"abc", "xab"}, QStringLiteral("ab"), -1, true, -1},
        {"lowest index wins", {"b1", "a1", "a2", "A3"}, QStringLiteral("a"), -1, false, 1},
        {"blanks count", {"Doom", " Doom"}, QStringLiteral(" d"), -1, false, 1},
        {"after start beats before it", abc, QStringLiteral("a"), 2, false, 4},
        {"wraps to the top", abc, QStringLiteral("a"), 4, false, 0},
        {"from 0 skips entry 0", abc, QStringLiteral("a"), 0, false, 2},
        {"start itself only when nothing else", {"x", "a", "x"}, QStringLiteral("a"), 1, false, 1},
        {"start itself, exact", {"x", "a", "x"}, QStringLiteral("A"), 1, true, 1},
        {"start past the end searches all", abc, QStringLiteral("b"), 9, false, 1},
        {"start below -1 searches all", abc, QStringLiteral("b"), -7, false, 1},
        {"empty text, first entry", abc, QString(), -1, false, 0},
        {"empty text, entry after start", abc, QString(), 2, false, 3},
        {"empty text, after the last", abc, QString(), 4, false, 0},
        {"empty text, exact", abc, QString(), -1, true, -1},
        {"empty text, empty list", {}, QString(), -1, false, -1},
        {"outside the code page: replacement", {"xyz", "?xyz", replaced}, QStringLiteral("Ωx"), -1, false, 2},
        {"outside the code page, exact", {"?", replaced}, QStringLiteral("\U0001F600xyz"), -1, true, 1},
    };
    for (Kind kind : {Kind::List, Kind::Combo}) {
        for (const Row& r : rows) {
            QTest::addRow("%s: %s", kindName(kind), r.name)
                << kind << r.entries << r.text << r.start << r.exact << r.expected;
        }
    }
}

void TestFindListItem::find()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, entries);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(bool, exact);
    QFETCH(int, expected);

    const auto control = makeControl(kind, entries);
    // The text must come back from the search as it went in.
    const QString before = text;
    // The result is 16-bit and is widened to int for the compare. Every row's start fits in 16
    // bits.
    QCOMPARE(int(FindListItem(*control, text, std::int16_t(start), exact)), expected);
    QCOMPARE(text, before);
}

void TestFindListItem::entryBeyond16Bits_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("expected");

    for (Kind kind : {Kind::List, Kind::Combo}) {
        QTest::addRow("%s: at 32767", kindName(kind)) << kind << 32767 << 32767;
        // 32768 is one past the largest signed 16-bit value, so an entry found there is reported
        // as 0, as is one further on at 32790.
        QTest::addRow("%s: at 32768", kindName(kind)) << kind << 32768 << 0;
        QTest::addRow("%s: at 32790", kindName(kind)) << kind << 32790 << 0;
    }
}

// An index that does not fit into 16 bits comes back as 0, never wrapped
// round to a negative or a wrong entry.
void TestFindListItem::entryBeyond16Bits()
{
    QFETCH(Kind, kind);
    QFETCH(int, at);
    QFETCH(int, expected);

    // 32,800 entries put the needle past the 16-bit range and still leave entries after it.
    const auto control = makeLongControl(kind, 32800, at);
    QCOMPARE(int(FindListItem(*control, QStringLiteral("needle"), -1, false)), expected);
    QCOMPARE(int(FindListItem(*control, QStringLiteral("NEEDLE"), -1, true)), expected);
}

void TestFindListItem::otherControlGetsNoMessage_data()
{
    QTest::addColumn<bool>("exact");
    QTest::newRow("prefix") << false;
    QTest::newRow("exact") << true;
}

// A control that is neither kind answers 0 and is sent nothing, even when it
// carries an "hWnd" property that leads to a live window.
void TestFindListItem::otherControlGetsNoMessage()
{
    QFETCH(bool, exact);

    // The recorder answers 3 to anything it gets. A result of 0 together with an empty record
    // shows that no message went to the handle.
    MessageRecorder recorder(3);
    const WindowHandle handle(recorder);
    QLineEdit edit(QStringLiteral("Doom"));
    edit.setProperty("hWnd", QVariant::fromValue(quintptr(handle.value())));

    QCOMPARE(int(FindListItem(edit, QStringLiteral("Doom"), -1, exact)), 0);
    QCOMPARE(int(FindListItem(edit, QStringLiteral("x"), 2, exact)), 0);
    QVERIFY(recorder.messages().isEmpty());
    QCOMPARE(edit.text(), QStringLiteral("Doom"));
}

// The find neither selects, nor makes current, nor scrolls.
void TestFindListItem::findLeavesListAsItWas()
{
    ListBox list;
    list.resize(200, 100);
    {
        ListBox::Fill batch(list);
        // Three zero-padded digits make each full number unique as a prefix, so "položka 250"
        // matches entry 250 alone.
        for (int i = 0; i < 300; ++i)
            list.addItem(QStringLiteral("Položka %1").arg(i, 3, 10, QLatin1Char('0')));
    }
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The range must exceed 100, or setValue would clamp the position and the compare below would
    // fail.
    QTRY_VERIFY(list.verticalScrollBar()->maximum() > 100);
    list.verticalScrollBar()->setValue(100);
    const int scrolled = list.verticalScrollBar()->value();
    QCOMPARE(scrolled, 100);

    QCOMPARE(int(FindListItem(list, QStringLiteral("položka 250"), -1, false)), 250);
    QCOMPARE(list.listIndex(), -1);
    QVERIFY(list.selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(list.verticalScrollBar()->value(), scrolled);

    QVERIFY(list.setListIndex(110));
    // Making entry 110 current may scroll the list, so the position is taken after it.
    const int atCurrent = list.verticalScrollBar()->value();
    // The exact search finds entry 7, far above the view, yet the current entry, the selection and
    // the scroll position stay as setListIndex left them.
    QCOMPARE(int(FindListItem(list, QStringLiteral("POLOŽKA 007"), -1, true)), 7);
    QCOMPARE(list.listIndex(), 110);
    QCOMPARE(list.selectionModel()->selectedIndexes().size(), 1);
    QVERIFY(list.selected(110));
    QCOMPARE(list.verticalScrollBar()->value(), atCurrent);
    QCOMPARE(list.listCount(), 300);
}

QTEST_MAIN(TestFindListItem)
#include "tst_findlistitem.moc"
