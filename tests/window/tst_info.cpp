// "Info": the info panel in place of the start view or the list view, the
// menu without selection marks, and what stays as it was behind the panel.
#include "Menu.h"
#include "TestWindow.h"

#include "platform/ListBox.h"
#include "window/TextBox.h"

#include <QApplication>
#include <QTest>

namespace {

using C = ControlId;

const ControlId kPanel[] = {C::imgLogo,   C::lblNaprogramoval, C::lblPelmo,    C::imgJa,    C::lblvek,
                            C::lblvek1,   C::lblvytvoreno,     C::lblvisual,   C::lblverze, C::lblVerze1,
                            C::lblNavrhy, C::lblTarkun,        C::lblkelvaron, C::lblwww};

// What shows while the panel shows: the background, the menu, "Info" and
// "Konec", the date line and the panel, with the highlight behind "Info"
// (the click's pointer is there) and the hover bar the pointer left shown.
QStringList panelView(int rowLeft)
{
    QStringList names = {"Image1", "lblInfo", "imgInfo", "lblKonec", "Label1"};
    for (const MenuRow& row : menu())
        names << nameOf(row.label);
    for (ControlId id : kPanel)
        names << nameOf(id);
    if (rowLeft >= 0)
        names << nameOf(menu()[std::size_t(rowLeft)].hoverBar);
    names.sort();
    return names;
}

}  // namespace

class InfoTest : public QObject {
    Q_OBJECT
private slots:
    void infoShowsThePanelAlone_data();
    void infoShowsThePanelAlone();
    void categoryAfterInfoShowsTheListViewAlone();
    void searchTextAndCurrentEntryWaitBehindThePanel();
    void keysTypedWhileThePanelShowsChangeNothing_data();
    void keysTypedWhileThePanelShowsChangeNothing();
};

void InfoTest::infoShowsThePanelAlone_data()
{
    QTest::addColumn<int>("row");  // category loaded first, -1 for none
    QTest::newRow("from the start view") << -1;
    for (std::size_t r = 0; r < menu().size(); ++r)
        QTest::newRow(qPrintable(QStringLiteral("from the list view of ") + nameOf(menu()[r].label))) << int(r);
}

void InfoTest::infoShowsThePanelAlone()
{
    QFETCH(int, row);
    TestWindow t;
    if (row >= 0) {
        const MenuRow& m = menu()[std::size_t(row)];
        t.writeCatalogue(m.catalogue, "Doom\r\nQuake\r\n");
        t.click(m.label);
    }
    t.click(C::lblInfo);
    QCOMPARE(t.visibleControls(), panelView(row));

    // A second click changes nothing.
    const QStringList before = t.snapshot();
    t.click(C::lblInfo);
    QCOMPARE(t.snapshot(), before);
    QVERIFY(t.errors().isEmpty());
}

void InfoTest::categoryAfterInfoShowsTheListViewAlone()
{
    TestWindow t;
    QVERIFY(QTest::qWaitForWindowActive(&t.window()));
    t.writeCatalogue(QStringLiteral("Preview.dat"), "Doom\r\nQuake\r\n");
    t.click(C::lblInfo);
    t.click(C::lblPreview);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.window().lstSeznam()));

    for (ControlId id : {C::lstSeznam, C::lblNazev, C::lblCislo, C::txthledat, C::lblHledany, C::lblCelkem, C::lblKolik,
                         C::imgvybrani1_Preview, C::imgVybrani2_Preview})
        QVERIFY2(t.isShown(id), qPrintable(nameOf(id)));
    for (ControlId id : {C::imgLogo, C::lblwww, C::lblmail})
        QVERIFY2(!t.isShown(id), qPrintable(nameOf(id)));
    // The rest of the panel may stay, but wholly under the list.
    const QRect list = t.window().lstSeznam()->geometry();
    for (ControlId id : kPanel)
        if (t.isShown(id))
            QVERIFY2(list.contains(t.window().control(id)->geometry()), qPrintable(nameOf(id)));
    QCOMPARE(t.window().lstSeznam()->listCount(), 2);

    // Info again: the whole panel, logo and web address too.
    t.click(C::lblInfo);
    QCOMPARE(t.visibleControls(), panelView(rowOf(C::lblPreview)));
    QVERIFY(t.errors().isEmpty());
}

void InfoTest::searchTextAndCurrentEntryWaitBehindThePanel()
{
    TestWindow t;
    QVERIFY(QTest::qWaitForWindowActive(&t.window()));
    t.writeCatalogue(QStringLiteral("Navody.dat"), "Alfa\r\nBeta\r\nGama\r\n");
    t.click(C::lblNavody);
    t.click(C::txthledat);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.window().txthledat()));
    t.type(QStringLiteral("ga"));
    platform::ListBox* list = t.window().lstSeznam();
    QCOMPARE(list->listIndex(), 2);

    t.click(C::lblInfo);
    QVERIFY(!t.isShown(C::txthledat));
    QCOMPARE(t.window().txthledat()->text(), QStringLiteral("ga"));
    QCOMPARE(list->listIndex(), 2);
    QVERIFY(list->selected(2));
    QCOMPARE(list->listCount(), 3);
    QCOMPARE(t.caption(C::lblKolik), QStringLiteral("3"));

    // The category again: the box shows the same text over the list
    // loaded anew.
    t.click(C::lblNavody);
    QVERIFY(t.isShown(C::txthledat));
    QCOMPARE(t.window().txthledat()->text(), QStringLiteral("ga"));
    QCOMPARE(list->listCount(), 3);
    QVERIFY(t.errors().isEmpty());
}

void InfoTest::keysTypedWhileThePanelShowsChangeNothing_data()
{
    QTest::addColumn<bool>("listFirst");
    QTest::newRow("from the start view") << false;
    QTest::newRow("from the list view") << true;
}

// No visible control can take the keyboard while the panel shows, so keys
// typed then reach neither the hidden search box nor the hidden list.
void InfoTest::keysTypedWhileThePanelShowsChangeNothing()
{
    QFETCH(bool, listFirst);
    TestWindow t;
    QVERIFY(QTest::qWaitForWindowActive(&t.window()));
    if (listFirst) {
        t.writeCatalogue(QStringLiteral("Trainery.dat"), "Alfa\r\nBeta\r\nGama\r\n");
        t.click(C::lblTrainery);
        t.click(C::txthledat);
    }
    t.type(QStringLiteral("be"));
    t.click(C::lblInfo);
    const QStringList before = t.snapshot();

    QWindow* window = t.window().windowHandle();
    for (char c : {'g', 'a'})
        QTest::keyClick(window, c);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Down})
        QTest::keyClick(window, key);
    QCOMPARE(t.snapshot(), before);
    QCOMPARE(t.window().txthledat()->text(), QStringLiteral("be"));
}

QTEST_MAIN(InfoTest)
#include "tst_info.moc"
