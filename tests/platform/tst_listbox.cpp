// The list box: current entry and selection, batch filling, dragging out.

#include "ListEntries.h"

#include "platform/ListBox.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

#include <stdexcept>

using namespace platform;

namespace {

void fill(ListBox& list, int count)
{
    ListBox::Fill batch(list);
    for (int i = 0; i < count; ++i)
        list.addItem(QStringLiteral("Položka %1").arg(i));
}

}  // namespace

class TestListBox : public QObject {
    Q_OBJECT

private slots:
    void setListIndex_data();
    void setListIndex();
    void selectedFlag();
    void currentEntryScrollsIntoView();
    void rowsFollowTheFont_data();
    void rowsFollowTheFont();
    void clearLeavesNoCurrentEntry();
    void fillsInOneBatch();
    void batchEndsWhenLoadingFails();
    void focusMakesNoEntryCurrent();
    void dragsTheEntryText();
};

void TestListBox::setListIndex_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("after");

    QTest::newRow("none -> 2") << 5 << -1 << 2 << true << 2;
    QTest::newRow("2 -> 4") << 5 << 2 << 4 << true << 4;
    QTest::newRow("3 -> 0") << 5 << 3 << 0 << true << 0;
    QTest::newRow("3 -> none") << 5 << 3 << -1 << true << -1;
    QTest::newRow("none -> none") << 5 << -1 << -1 << true << -1;
    QTest::newRow("past the end") << 5 << 1 << 5 << false << 1;
    QTest::newRow("below -1") << 5 << 1 << -2 << false << 1;
    QTest::newRow("empty list, 0") << 0 << -1 << 0 << false << -1;
}

// Making an entry current selects it and only it; -1 leaves no entry current
// and none selected; an index out of range changes nothing.
void TestListBox::setListIndex()
{
    QFETCH(int, count);
    QFETCH(int, before);
    QFETCH(int, index);
    QFETCH(bool, accepted);
    QFETCH(int, after);

    ListBox list;
    fill(list, count);
    QVERIFY(list.setListIndex(before));
    QCOMPARE(list.setListIndex(index), accepted);
    QCOMPARE(list.listIndex(), after);
    QCOMPARE(selectedRows(list), after >= 0 ? QList<int>{after} : QList<int>{});
}

void TestListBox::selectedFlag()
{
    ListBox list;
    fill(list, 5);
    QVERIFY(list.setListIndex(1));

    // Selecting another entry moves the one selection there, and the current
    // entry with it.
    QVERIFY(list.setSelected(3, true));
    QCOMPARE(selectedRows(list), QList<int>{3});
    QCOMPARE(list.listIndex(), 3);

    QVERIFY(list.setSelected(3, false));
    QCOMPARE(selectedRows(list), QList<int>{});
    QCOMPARE(list.listIndex(), 3);

    QVERIFY(!list.setSelected(5, true));
    QVERIFY(!list.selected(5));
    QVERIFY(!list.selected(-1));
    QCOMPARE(selectedRows(list), QList<int>{});
}

void TestListBox::currentEntryScrollsIntoView()
{
    ListBox list;
    list.resize(200, 100);
    fill(list, 500);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QTRY_VERIFY(list.verticalScrollBar()->maximum() > 0);

    for (int index : {300, 20, 499}) {
        QVERIFY(list.setListIndex(index));
        const QRect row = list.visualRect(list.model()->index(index, 0));
        QVERIFY2(list.viewport()->rect().contains(row), qPrintable(QString::number(index)));
    }
}

void TestListBox::rowsFollowTheFont_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("the list's own font") << 0;
    QTest::newRow("a larger font") << 23;
    QTest::newRow("a smaller font") << 8;
}

// Each row is one line of the list's font high, one under the other, after
// the font changes too; a click's place finds the row drawn there.
void TestListBox::rowsFollowTheFont()
{
    QFETCH(int, pixelSize);

    ListBox list;
    list.resize(200, 300);
    if (pixelSize > 0) {
        QFont font = list.font();
        font.setPixelSize(pixelSize);
        list.setFont(font);
    }
    fill(list, 50);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    const int height = QFontMetrics(list.font()).height() + 2;
    for (int row : {0, 1, 5}) {
        const QRect rect = list.visualRect(list.model()->index(row, 0));
        QCOMPARE(rect.top(), row * height);
        QCOMPARE(rect.height(), height);
        QCOMPARE(list.indexAt(QPoint(10, rect.top() + height / 2)).row(), row);
    }
}

void TestListBox::clearLeavesNoCurrentEntry()
{
    ListBox list;
    fill(list, 5);
    QVERIFY(list.setListIndex(4));
    list.clear();
    QCOMPARE(list.listCount(), 0);
    QCOMPARE(list.listIndex(), -1);

    fill(list, 3);
    QCOMPARE(list.listCount(), 3);
    QCOMPARE(list.listIndex(), -1);
    QCOMPARE(selectedRows(list), QList<int>{});
}

// A batch tells the view once, however many entries it adds; entries keep
// the order in which they came, unsorted.
void TestListBox::fillsInOneBatch()
{
    ListBox list;
    QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(list.model(), &QAbstractItemModel::modelReset);

    const QStringList titles{QStringLiteral("Zork"), QStringLiteral("Ábel"), QStringLiteral("zork"),
                             QStringLiteral("Zork"), QStringLiteral(" Alpha")};
    {
        ListBox::Fill batch(list);
        list.clear();
        for (int i = 0; i < 32767; ++i)
            list.addItem(titles.at(i % titles.size()));
        QCOMPARE(reset.count(), 0);
    }
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(list.listCount(), 32767);
    QCOMPARE(list.model()->rowCount(), 32767);
    for (int i : {0, 1, 2, 3, 4, 32765, 32766})
        QCOMPARE(list.list(i), titles.at(i % titles.size()));
    QCOMPARE(list.list(32767), QString());

    // Outside a batch each entry is told as it comes.
    list.addItem(QStringLiteral("Last"));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(list.model()->rowCount(), 32768);
    QCOMPARE(list.list(32767), QStringLiteral("Last"));
}

// A load that fails part-way leaves the entries read so far, and the view
// knows of them.
void TestListBox::batchEndsWhenLoadingFails()
{
    ListBox list;
    QSignalSpy reset(list.model(), &QAbstractItemModel::modelReset);
    try {
        ListBox::Fill batch(list);
        list.addItem(QStringLiteral("A"));
        list.addItem(QStringLiteral("B"));
        throw std::runtime_error("read failed");
    } catch (const std::runtime_error&) {
    }
    QCOMPARE(reset.count(), 1);
    QCOMPARE(list.model()->rowCount(), 2);
    QCOMPARE(list.list(1), QStringLiteral("B"));
}

// The category click gives the freshly filled list the focus; it must still
// have no current entry afterwards.
void TestListBox::focusMakesNoEntryCurrent()
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* list = new ListBox(&window);
    list->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());

    fill(*list, 10);
    list->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(list->listIndex(), -1);
    QCOMPARE(selectedRows(*list), QList<int>{});

    // A current entry survives the focus going and coming back.
    QVERIFY(list->setListIndex(6));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(list->listIndex(), 6);
}

void TestListBox::dragsTheEntryText()
{
    ListBox list;
    list.addItem(QStringLiteral("Doom"));
    list.addItem(QStringLiteral("Žluťoučký kůň  12/2002"));
    const QModelIndex entry = list.model()->index(1, 0);

    QVERIFY(list.model()->flags(entry).testFlag(Qt::ItemIsDragEnabled));
    QVERIFY(!list.model()->flags(entry).testFlag(Qt::ItemIsEditable));
    QVERIFY(list.model()->mimeTypes().contains(QStringLiteral("text/plain")));
    std::unique_ptr<QMimeData> mime(list.model()->mimeData({entry}));
    QVERIFY(mime);
    QCOMPARE(mime->text(), QStringLiteral("Žluťoučký kůň  12/2002"));
    // A drop target in another program takes UTF-8 bytes.
    QCOMPARE(mime->data(QStringLiteral("text/plain")), QStringLiteral("Žluťoučký kůň  12/2002").toUtf8());
    // The text is made from the list when asked for; once the list is
    // cleared, the entry is gone and nothing else takes its place.
    list.clear();
    list.addItem(QStringLiteral("Quake"));
    list.addItem(QStringLiteral("Jiná položka"));
    QVERIFY(mime->text().isEmpty());

    QCOMPARE(list.dragDropMode(), QAbstractItemView::DragOnly);
    QVERIFY(list.dragEnabled());
    QVERIFY(!list.acceptDrops());
    QVERIFY(!list.model()->canDropMimeData(mime.get(), Qt::CopyAction, 0, 0, QModelIndex()));
}

QTEST_MAIN(TestListBox)
#include "tst_listbox.moc"
