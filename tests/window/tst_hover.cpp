// The marks under the mouse: hover bars of the menu, highlights behind
// "Info", "Konec" and the two links, lblmail's background, and the
// background picture that clears them, driven by real mouse moves.
#include "Menu.h"
#include "TestWindow.h"

#include "platform/ListBox.h"
#include "window/Design.h"

#include <QTest>

namespace {

using C = ControlId;

// A place on the background picture that no other control covers.
const QPoint kBackground(600, 900);

// The hover bars and highlights, the marks that mouse moves switch.
QList<ControlId> marks()
{
    QList<ControlId> ids;
    for (const MenuRow& row : menu())
        ids << row.hoverBar;
    ids << C::imgInfo << C::imgkonec << C::imgTarkun << C::imgWWW;
    return ids;
}

QStringList shownMarks(const TestWindow& t)
{
    QStringList shown;
    for (ControlId id : marks())
        if (t.isShown(id))
            shown << nameOf(id);
    shown.sort();
    return shown;
}

// The middle of a control's rectangle, in twips.
QPoint mid(ControlId id)
{
    const design::Place& p = design::control(id).place;
    return QPoint(p.left + p.width / 2, p.top + p.height / 2);
}

bool isHoverBar(const QWidget* widget)
{
    for (const MenuRow& row : menu())
        if (widget->objectName() == nameOf(row.hoverBar))
            return true;
    return false;
}

// The menu row of the label the widget is, -1 for any other control.
int menuRowOf(const QWidget* widget)
{
    for (std::size_t r = 0; r < menu().size(); ++r)
        if (widget && widget->objectName() == nameOf(menu()[r].label))
            return int(r);
    return -1;
}

}  // namespace

class HoverTest : public QObject {
    Q_OBJECT
private slots:
    void moveSequences_data();
    void moveSequences();
    void slowWalkShowsOnlyTheBarOfTheLastLabel_data();
    void slowWalkShowsOnlyTheBarOfTheLastLabel();
    void backgroundClearsEveryMarkAndNothingElse();
    void marksKeepTheirStateWhileHiddenOrCovered();
};

void HoverTest::moveSequences_data()
{
    // setup: "start" view, "info" panel, or "list" view of Demoverze
    // loaded after Info (the panel lies under the list). The marks are
    // cleared before the path, which is given in twips.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<bool>("mailOpaque");
    const QPoint dem = mid(C::lblDemoverze), plne = mid(C::lblPlne), tipy = mid(C::lblTipy);
    const QPoint story = mid(C::lblStory), info = mid(C::lblInfo), mail = mid(C::lblmail);
    auto row = [](const char* name, const char* setup, QList<QPoint> path, QStringList marks, bool opaque = false) {
        marks.sort();
        QTest::newRow(name) << QString::fromLatin1(setup) << path << marks << opaque;
    };

    row("skipping row 2 leaves rows 1 and 3", "start", {dem, tipy}, {"imgNajeti_Dem", "imgNajeti_tipy"});
    row("row 2 then hides both", "start", {dem, tipy, plne}, {"imgNajeti_Plne"});
    row("row 5 to row 6 across the gap", "start", {mid(C::lblProgramy), mid(C::lblRecenze)}, {"imgnajeti_recenze"});
    row("row 6 to row 5 across the gap", "start", {mid(C::lblRecenze), mid(C::lblProgramy)}, {"imgNajeti_Programy"});
    row("rows 1 and 10 are no neighbours", "start", {story, dem, story}, {"imgNajeti_Dem", "imgnajeti_Story"});
    row("a menu bar stays beside Info", "start", {story, info}, {"imgInfo", "imgnajeti_Story"});
    row("Konec hides Info", "start", {info, mid(C::lblKonec)}, {"imgkonec"});
    row("Info hides Konec", "start", {mid(C::lblKonec), info}, {"imgInfo"});
    row("lblmail turns opaque and hides nothing", "start", {dem, info, mail}, {"imgInfo", "imgNajeti_Dem"}, true);
    row("the background makes lblmail transparent", "start", {mail, kBackground}, {});
    row("repeated moves over one label", "start", {dem, tipy, tipy + QPoint(600, 0), tipy - QPoint(600, 60), tipy},
        {"imgNajeti_Dem", "imgNajeti_tipy"});
    row("a shown bar above its label takes the move", "start", {dem, {2000, 1560}}, {"imgNajeti_Dem"});
    row("a shown bar between two labels takes the move", "start", {plne, {2000, 1970}}, {"imgNajeti_Plne"});
    row("the row 3 bar lies over the bottom of lblPlne", "start", {tipy, {2000, 2330}}, {"imgNajeti_tipy"});
    row("the start picture", "start", {dem, mid(C::imgObr)}, {"imgNajeti_Dem"});
    row("the search box", "start", {dem, mid(C::txthledat)}, {"imgNajeti_Dem"});
    row("the rightmost column reaches no control", "start", {mail, story, {9607, 3600}}, {"imgnajeti_Story"}, true);
    row("hidden option buttons: the background", "start", {dem, {300, 3600}}, {});
    row("lblTarkun before Info", "start", {dem, mid(C::lblTarkun)}, {"imgNajeti_Dem"});
    row("hidden lblwww before Info: the background", "start", {dem, mid(C::lblwww)}, {});

    row("lblTarkun and lblwww in the panel", "info", {dem, mid(C::lblTarkun), mid(C::lblwww)},
        {"imgNajeti_Dem", "imgTarkun", "imgWWW"});
    row("lblkelvaron lies over the start of lblwww", "info", {dem, {6660, 5450}}, {"imgNajeti_Dem"});
    row("the logo and the photo", "info", {dem, mid(C::imgJa), mid(C::imgLogo)}, {"imgNajeti_Dem"});
    row("hidden lblmail after Info: the background", "info", {dem, mail}, {});

    row("the list", "list", {plne, mid(C::lstSeznam)}, {"imgNajeti_Plne"});
    row("lblTarkun under the list", "list", {plne, mid(C::lblTarkun)}, {"imgNajeti_Plne"});
    row("the selection bar takes the move", "list", {plne, {2000, 1560}}, {"imgNajeti_Plne"});
    row("the selection marker", "list", {plne, mid(C::imgVybrani2_Dem)}, {"imgNajeti_Plne"});
    row("the selected category's label", "list", {plne, dem}, {"imgNajeti_Dem"});
}

void HoverTest::moveSequences()
{
    QFETCH(QString, setup);
    QFETCH(QList<QPoint>, path);
    QFETCH(QStringList, marks);
    QFETCH(bool, mailOpaque);
    TestWindow t;
    if (setup != "start")
        t.click(C::lblInfo);
    if (setup == "list") {
        t.writeCatalogue(QStringLiteral("Dema.dat"), "Doom\r\n");
        t.click(C::lblDemoverze);
    }
    t.move(TestWindow::twips(kBackground.x(), kBackground.y()));
    QCOMPARE(shownMarks(t), QStringList());

    for (QPoint p : path)
        t.move(TestWindow::twips(p.x(), p.y()));
    QCOMPARE(shownMarks(t), marks);
    QCOMPARE(t.label(C::lblmail)->isOpaque(), mailOpaque);
    QVERIFY(t.errors().isEmpty());
}

void HoverTest::slowWalkShowsOnlyTheBarOfTheLastLabel_data()
{
    QTest::addColumn<bool>("down");
    QTest::newRow("down the menu") << true;
    QTest::newRow("up the menu") << false;
}

// One pixel a step through the menu's column: every label, bar and gap on
// the way gets its event. The one bar shown is that of the last label the
// pointer was over, none after the background; a shown bar under the
// pointer changes nothing.
void HoverTest::slowWalkShowsOnlyTheBarOfTheLastLabel()
{
    QFETCH(bool, down);
    TestWindow t;
    const int x = TestWindow::twips(2000, 0).x();
    const int top = TestWindow::twips(0, 1350).y(), bottom = TestWindow::twips(0, 5925).y();
    int last = -1;
    QSet<int> rowsVisited;
    for (int i = 0; i <= bottom - top; ++i) {
        const QPoint p(x, down ? top + i : bottom - i);
        t.move(p);
        const QWidget* hit = t.controlAt(p);
        QVERIFY(hit);
        if (menuRowOf(hit) >= 0)
            last = menuRowOf(hit);
        else if (hit->objectName() == "Image1")
            last = -1;
        else  // nothing but a shown hover bar lies in front of a label here
            QVERIFY2(isHoverBar(hit), qPrintable(hit->objectName()));
        if (last >= 0)
            rowsVisited << last;
        const QStringList expected = last < 0 ? QStringList() : QStringList{nameOf(menu()[std::size_t(last)].hoverBar)};
        QVERIFY2(shownMarks(t) == expected,
                 qPrintable(
                     QStringLiteral("at y=%1 over %2: %3").arg(p.y()).arg(hit->objectName(), shownMarks(t).join(' '))));
    }
    QCOMPARE(rowsVisited.size(), int(menu().size()));
}

void HoverTest::backgroundClearsEveryMarkAndNothingElse()
{
    TestWindow t;
    t.moveOver(C::lblmail);
    t.writeCatalogue(QStringLiteral("Recenze.dat"), "Quake\r\n");
    t.click(C::lblRecenze);  // lblmail hides, still opaque
    QVERIFY(t.label(C::lblmail)->isOpaque());
    for (ControlId id : marks())
        t.window().control(id)->show();
    QStringList expected = t.snapshot();
    for (ControlId id : marks())
        expected.removeOne(nameOf(id));
    expected.replaceInStrings(QStringLiteral("lblmail opaque"), QStringLiteral("lblmail transparent"));

    t.move(TestWindow::twips(kBackground.x(), kBackground.y()));
    QCOMPARE(t.snapshot(), expected);
    QVERIFY(t.isShown(C::imgVybrani1_Recenze));
    QVERIFY(t.isShown(C::imgvybrani2_Recenze));
}

void HoverTest::marksKeepTheirStateWhileHiddenOrCovered()
{
    TestWindow t;
    t.moveOver(C::lblmail);
    t.click(C::lblInfo);
    QVERIFY(!t.isShown(C::lblmail));
    QVERIFY(t.label(C::lblmail)->isOpaque());

    // The highlight of lblTarkun stays behind the list and shows again
    // with the panel.
    t.moveOver(C::lblTarkun);
    t.writeCatalogue(QStringLiteral("Story.dat"), "Doom\r\n");
    t.click(C::lblStory);
    QVERIFY(t.isShown(C::imgTarkun));
    QCOMPARE(t.controlAt(t.centreOf(C::lblTarkun)), static_cast<QWidget*>(t.window().lstSeznam()));
    t.click(C::lblInfo);
    QVERIFY(t.isShown(C::imgTarkun));
    QVERIFY(t.isShown(C::lblTarkun));

    t.move(TestWindow::twips(kBackground.x(), kBackground.y()));
    QCOMPARE(shownMarks(t), QStringList());
    QVERIFY(!t.label(C::lblmail)->isOpaque());
    QVERIFY(t.errors().isEmpty());
}

QTEST_MAIN(HoverTest)
#include "tst_hover.moc"
