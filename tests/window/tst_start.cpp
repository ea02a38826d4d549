// The window as it first shows: its controls, their stacking and who gets
// the mouse where controls overlap, the focus, and ending on "Konec".
#include "Menu.h"
#include "TestWindow.h"

#include "platform/ListBox.h"
#include "window/BuildTexts.h"
#include "window/Label.h"
#include "window/TextBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

class StartTest : public QObject {
    Q_OBJECT
private slots:
    void startViewShowsExactlyTheStartControls();
    void focusIsInTheEmptySearchBoxAndCountReadsZero();
    void windowIsFramelessFixedAndTitled();
    void controlsStackInDesignOrderWithWindowedControlsOnTop();
    void captionsAndFontsAreAsDesigned_data();
    void captionsAndFontsAreAsDesigned();
    void buildTimeTextsFitTheirLabels_data();
    void buildTimeTextsFitTheirLabels();
    void mouseReachesFrontMostVisibleControl_data();
    void mouseReachesFrontMostVisibleControl();
    void tabNeverReachesHiddenControls();
    void konecEndsTheProgramWithStatusZero();
};

// The expected names are sorted before the comparison, so the test checks which controls are
// visible and ignores their order.
void StartTest::startViewShowsExactlyTheStartControls()
{
    TestWindow t;
    // clang-format off
    QStringList expected = {"Image1", "lblDemoverze", "lblPlne", "lblTipy", "lblTrainery", "lblProgramy",
                            "lblRecenze", "lblPreview", "lblNavody", "lblhardware", "lblStory", "lblInfo",
                            "lblKonec", "imgObr", "lblHledany", "txthledat", "lblmail", "Label1"};
    // clang-format on
    expected.sort();
    QCOMPARE(t.visibleControls(), expected);
}

// The state the window starts in: focus in the empty search box, the count reading "0", and the
// list hidden and empty. Of the two search type buttons, the second is checked. lblmail is not
// opaque.
void StartTest::focusIsInTheEmptySearchBoxAndCountReadsZero()
{
    TestWindow t;
    QVERIFY(QTest::qWaitForWindowActive(&t.window()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.window().txthledat()));
    QVERIFY(t.window().txthledat()->text().isEmpty());
    QCOMPARE(t.caption(ControlId::lblKolik), QStringLiteral("0"));
    QVERIFY(!t.window().lstSeznam()->isVisible());
    QCOMPARE(t.window().lstSeznam()->listCount(), 0);
    QVERIFY(t.window().optSearchType(1)->isChecked());
    QVERIFY(!t.window().optSearchType(0)->isChecked());
    QVERIFY(!t.label(ControlId::lblmail)->isOpaque());
}

// A 641 by 480 window whose minimum and maximum sizes are equal, so it cannot be resized. It has
// no frame and no minimise or maximise buttons. Image1 covers only 640 columns from the origin,
// which leaves column 640 uncovered.
void StartTest::windowIsFramelessFixedAndTitled()
{
    TestWindow t;
    Kelvaron& w = t.window();
    QCOMPARE(w.size(), QSize(641, 480));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(w.windowTitle(), QStringLiteral("KV - Databáze"));
    QVERIFY(!w.windowIcon().isNull());
    QCOMPARE(w.windowIcon().availableSizes().value(0), QSize(32, 32));
    QCOMPARE(t.window().control(ControlId::Image1)->geometry(), QRect(0, 0, 640, 480));

    // What the user sees first, at a few telling points: the window's own
    // colour in the rightmost column, which no picture covers.
    const QImage shot = w.grab().toImage();
    // Three rows of that uncovered column, at the top, the middle and the bottom, must all show
    // the window's own colour exactly.
    for (int y : {0, 240, 479})
        QCOMPARE(QColor(shot.pixel(640, y)), QColor(1, 0, 66));
    // The background: the navy ground, the dark strip on the left, the red
    // bars under "Info"/"Konec" and under the date line (JPEG, so nearly).
    const struct {
        QPoint at;
        QColor colour;
    } points[] = {{{180, 420}, {25, 34, 99}},
                  {{5, 240}, {1, 0, 65}},
                  {{436, 33}, {208, 7, 0}},
                  {{235, 465}, {208, 7, 0}},
                  {{630, 470}, {208, 7, 0}}};
    // The offset is the largest of the three per-channel differences. For example, seen (30, 34,
    // 99) against expected (25, 34, 99) gives 5, which passes the JPEG tolerance of 8.
    for (const auto& p : points) {
        const QColor seen(shot.pixel(p.at));
        const int off = qMax(qAbs(seen.red() - p.colour.red()),
                             qMax(qAbs(seen.green() - p.colour.green()), qAbs(seen.blue() - p.colour.blue())));
        QVERIFY2(off <= 8, qPrintable(QStringLiteral("(%1,%2) is %3").arg(p.at.x()).arg(p.at.y()).arg(seen.name())));
    }
}

// children() lists widgets from back to front. Prepending each one reverses that, so frontToBack
// starts with the front-most widget.
void StartTest::controlsStackInDesignOrderWithWindowedControlsOnTop()
{
    TestWindow t;
    // Children are kept from back to front: the labels and pictures in the
    // design's order, read backwards, then the windowed controls above
    // them, in tab order.
    QStringList frontToBack;
    for (QObject* child : t.window().children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            frontToBack.prepend(widget->objectName());
    const QStringList windowed = {"optSearchType(0)", "optSearchType(1)", "lstSeznam", "txthledat"};
    // The four windowed controls are the front-most four, ahead of every label and picture.
    QCOMPARE(frontToBack.mid(0, 4), windowed);
    // clang-format off
    const QStringList labelsAndPictures = {
        "lblvek", "lblvek1", "imgJa", "lblmail", "imgObr", "lblCislo", "lblNazev", "imgVybrani2_Trainery",
        "lblTrainery", "imgVybrani1_Trainery", "imgNajeti_Trainery", "imgVybrani2_Programy", "lblProgramy",
        "imgvybrani1_Programy", "imgNajeti_Programy", "lblkelvaron", "lblTarkun", "imgTarkun", "lblNavrhy",
        "lblTipy", "imgVybrani1_Tipy", "imgNajeti_tipy", "imgVybrani2_Tipy", "lblvytvoreno", "lblvisual",
        "Label1", "lblwww", "imgWWW", "lblVerze1", "lblverze", "imgLogo", "lblPelmo", "lblNaprogramoval",
        "lblKolik", "lblCelkem", "lblInfo", "imgInfo", "lblDemoverze", "lblPlne", "lblRecenze", "lblStory",
        "lblNavody", "lblPreview", "lblhardware", "imgvybrani2_Recenze", "imgvybrani2_navody",
        "imgVybrani2_Preview", "imgVybrani2_Hardware", "imgVybrani2_Story", "imgVybrani1_Recenze",
        "imgVybrani1_Navody", "imgvybrani1_Preview", "imgVybrani1_Hardware", "imgVybrani1_Story",
        "imgnajeti_recenze", "imgNajeti_Navody", "imgNajeti_Preview", "imgnajeti_Hardware", "imgnajeti_Story",
        "lblHledany", "imgVybrani2_Plne", "imgVybrani1_Plne", "imgNajeti_Plne", "lblKonec", "imgkonec",
        "imgVybrani1_Dem", "imgVybrani2_Dem", "imgNajeti_Dem", "Image1"};
    // clang-format on
    QCOMPARE(frontToBack.mid(4), labelsAndPictures);
}

// A caption includes its leading or trailing blanks, which are part of the design. The test also
// checks that every font's family is Arial.
void StartTest::captionsAndFontsAreAsDesigned_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    const QColor white(255, 255, 255), yellow(255, 255, 0);
    // Each row is named after its control through nameOf, so a failure names the label.
    auto row = [](ControlId id, const char* caption, int px, bool bold, QColor colour) {
        QTest::newRow(qPrintable(nameOf(id))) << int(id) << QString::fromUtf8(caption) << px << bold << colour;
    };
    row(ControlId::lblDemoverze, "       Demoverze", 15, true, white);
    row(ControlId::lblPlne, "       Plné hry", 15, true, white);
    row(ControlId::lblTipy, "       Update", 15, true, white);
    row(ControlId::lblNavody, "       Návody", 15, true, white);
    row(ControlId::lblInfo, "Info", 12, true, white);
    row(ControlId::lblKonec, "Konec", 12, true, white);
    row(ControlId::lblHledany, "  Hledaný text:", 13, true, white);
    row(ControlId::lblNazev, " Název:", 11, false, white);
    row(ControlId::lblCislo, "Číslo KV:  ", 11, false, white);
    row(ControlId::lblCelkem, "Celkem položek:", 13, true, white);
    row(ControlId::lblNaprogramoval, "Naprogramoval:", 13, true, yellow);
    row(ControlId::lblvek1, "15 let", 13, false, white);
    row(ControlId::lblvytvoreno, "Vytvořeno ve:", 13, true, yellow);
    row(ControlId::lblverze, "  Verze:", 13, true, yellow);
    row(ControlId::lblVerze1, "1.4", 13, false, white);
    row(ControlId::lblNavrhy, "  Návrhy na vylepšení:", 13, true, yellow);
    row(ControlId::lblkelvaron, "  Kelvaron:", 13, true, yellow);
    row(ControlId::lblmail, AuthorMailAddress, 13, true, white);
    row(ControlId::lblTarkun, AuthorMailAddress, 13, false, white);
    row(ControlId::lblwww, WebHost, 13, false, white);
    row(ControlId::Label1, "Poslední aktualizace: 3.3.2003", 13, true, white);
}

void StartTest::captionsAndFontsAreAsDesigned()
{
    QFETCH(int, id);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    TestWindow t;
    Label* label = t.window().label(static_cast<ControlId>(id));
    QCOMPARE(label->caption(), caption);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().family(), QStringLiteral("Arial"));
    QCOMPARE(label->textColor(), colour);
}

void StartTest::buildTimeTextsFitTheirLabels_data()
{
    QTest::addColumn<int>("id");
    for (ControlId id :
         {ControlId::lblPelmo, ControlId::lblvisual, ControlId::lblTarkun, ControlId::lblmail, ControlId::lblwww})
        QTest::newRow(qPrintable(nameOf(id))) << int(id);
}

// The caption, filled in at build time, must not be empty. Its horizontal advance in the label's
// own font must fit the label's width, so no part of it is clipped.
void StartTest::buildTimeTextsFitTheirLabels()
{
    QFETCH(int, id);
    TestWindow t;
    Label* label = t.window().label(static_cast<ControlId>(id));
    QVERIFY(!label->caption().isEmpty());
    QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->caption()) <= label->width(),
             qPrintable(label->caption()));
}

// The probe is given in twips and converted by TestWindow::twips. Expected is the objectName of
// the widget controlAt returns; an empty name means controlAt returned null.
void StartTest::mouseReachesFrontMostVisibleControl_data()
{
    // Controls shown before the probe; ~id hides the control instead.
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QPoint>("probe");      // in twips
    QTest::addColumn<QString>("expected");  // empty: the window itself
    QTest::newRow("rightmost column") << QList<int>{} << QPoint(9607, 3600) << QString();
    QTest::newRow("menu label over its own rectangle, before the caption's text")
        << QList<int>{} << QPoint(1460, 1700) << QStringLiteral("lblDemoverze");
    QTest::newRow("search box over the right part of its caption")
        << QList<int>{} << QPoint(6000, 1000) << QStringLiteral("txthledat");
    QTest::newRow("hidden list gets nothing, the start picture does")
        << QList<int>{} << QPoint(5000, 2500) << QStringLiteral("imgObr");
    QTest::newRow("hidden hover bar gets nothing") << QList<int>{} << QPoint(1480, 1560) << QStringLiteral("Image1");
    QTest::newRow("row 3 selection bar over the lowest 65 twips of lblPlne")
        << QList<int>{int(ControlId::imgVybrani1_Tipy)} << QPoint(2000, 2330) << QStringLiteral("imgVybrani1_Tipy");
    QTest::newRow("above that strip lblPlne keeps the mouse")
        << QList<int>{int(ControlId::imgVybrani1_Tipy)} << QPoint(2000, 2270) << QStringLiteral("lblPlne");
    QTest::newRow("row 4 selection bar over the lowest 45 twips of lblTipy")
        << QList<int>{int(ControlId::imgVybrani1_Trainery)} << QPoint(2000, 2700)
        << QStringLiteral("imgVybrani1_Trainery");
    QTest::newRow("lblDemoverze stays in front of the row 2 selection bar")
        << QList<int>{int(ControlId::imgVybrani1_Plne)} << QPoint(2000, 1950) << QStringLiteral("lblDemoverze");
    QTest::newRow("first 135 twips of lblwww belong to lblkelvaron")
        << QList<int>{int(ControlId::lblwww), int(ControlId::lblkelvaron)} << QPoint(6660, 5450)
        << QStringLiteral("lblkelvaron");
    QTest::newRow("past them lblwww") << QList<int>{int(ControlId::lblwww), int(ControlId::lblkelvaron)}
                                      << QPoint(6800, 5450) << QStringLiteral("lblwww");
    QTest::newRow("the list covers the info panel") << QList<int>{int(ControlId::lblTarkun), int(ControlId::lstSeznam)}
                                                    << QPoint(7000, 5100) << QStringLiteral("lstSeznam");
    QTest::newRow("imgTarkun over the end of lblNavrhy")
        << QList<int>{int(ControlId::imgTarkun), int(ControlId::lblNavrhy), ~int(ControlId::imgObr)}
        << QPoint(6660, 5100) << QStringLiteral("imgTarkun");
}

void StartTest::mouseReachesFrontMostVisibleControl()
{
    QFETCH(QList<int>, shown);
    QFETCH(QPoint, probe);
    QFETCH(QString, expected);
    TestWindow t;
    // A negative entry is the bitwise complement of an id. For example, ~int(imgObr) is negative,
    // so ~id recovers imgObr and setVisible(false) hides it. Ids of 0 or more are shown.
    for (int id : shown)
        t.window().control(static_cast<ControlId>(id < 0 ? ~id : id))->setVisible(id >= 0);
    QWidget* hit = t.controlAt(TestWindow::twips(probe.x(), probe.y()));
    QCOMPARE(hit ? hit->objectName() : QString(), expected);
}

// Three presses of Tab all leave the focus in the search box. The hidden option buttons and the
// hidden list are never reached.
void StartTest::tabNeverReachesHiddenControls()
{
    TestWindow t;
    QVERIFY(QTest::qWaitForWindowActive(&t.window()));
    for (int i = 0; i < 3; ++i) {
        t.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.window().txthledat()));
    }
    QVERIFY(!t.window().optSearchType(0)->isVisible());
    QVERIFY(!t.window().optSearchType(1)->isVisible());
}

// The singleShot with a delay of 0 clicks "Konec" once exec() has started the event loop. exec()
// returns the status the program ends with, which must be 0.
void StartTest::konecEndsTheProgramWithStatusZero()
{
    TestWindow t;
    QTimer::singleShot(0, [&t] { t.click(ControlId::lblKonec); });
    // A fallback so that a broken "Konec" fails instead of hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(t.errors().isEmpty());
}

QTEST_MAIN(StartTest)
#include "tst_start.moc"
