// The window as assistive technology reads it (a screen reader, through
// Qt's accessibility interfaces): what each control is, its name, whether it
// shows and what can be done with it; pressing a label does what a click
// does; the count tells its changes. And a double click on a label is one
// click, however it is read.
#include "Opener.h"
#include "TestWindow.h"

#include "platform/ListBox.h"
#include "window/BuildTexts.h"
#include "window/Design.h"
#include "window/TextBox.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

using C = ControlId;

QAccessibleInterface* accessibleOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

bool showing(const QAccessibleInterface* iface)
{
    const QAccessible::State state = iface->state();
    return !state.invisible && !state.offscreen;
}

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::StaticText: return QStringLiteral("text");
    case QAccessible::Button: return QStringLiteral("button");
    case QAccessible::Link: return QStringLiteral("link");
    case QAccessible::EditableText: return QStringLiteral("edit");
    case QAccessible::List: return QStringLiteral("list");
    default: return QStringLiteral("role %1").arg(int(role));
    }
}

// What a screen reader finds shown in the window: "role: name" a control,
// sorted.
QStringList shownControls(Kelvaron& window)
{
    QAccessibleInterface* iface = accessibleOf(&window);
    QStringList found;
    for (int i = 0; i < iface->childCount(); ++i) {
        const QAccessibleInterface* child = iface->child(i);
        if (showing(child))
            found << roleName(child->role()) + QStringLiteral(": ") + child->text(QAccessible::Name);
    }
    found.sort();
    return found;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

bool canPress(QAccessibleInterface* iface)
{
    const QAccessibleActionInterface* actions = iface->actionInterface();
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

void press(QWidget* control)
{
    accessibleOf(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Rows of the labels that a click acts on, one of each kind, and whether the
// info panel is opened first (prepare() does that).
void labelsThatAClickActsOn()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<bool>("infoFirst");
    QTest::newRow("category") << int(C::lblRecenze) << false;
    QTest::newRow("category after info") << int(C::lblPlne) << true;
    QTest::newRow("Info") << int(C::lblInfo) << false;
    QTest::newRow("mail link") << int(C::lblmail) << false;
    QTest::newRow("mail link in the info panel") << int(C::lblTarkun) << true;
    QTest::newRow("web link") << int(C::lblwww) << true;
}

// The two categories' catalogues, and the info panel opened if asked for.
void prepare(TestWindow& t, bool infoFirst)
{
    t.writeCatalogue(QStringLiteral("Recenze.dat"), "Alfa\r\nBeta\r\nGama\r\n");
    t.writeCatalogue(QStringLiteral("Plne.dat"), "Doom\r\n");
    if (infoFirst)
        t.click(C::lblInfo);
}

// The name-changed events of the run, with the name read as each came.
QList<QPair<QObject*, QString>>& nameChanges()
{
    static QList<QPair<QObject*, QString>> events;
    return events;
}

void recordNameChanges(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged)
        nameChanges() << qMakePair(event->object(), event->accessibleInterface()->text(QAccessible::Name));
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyControlReadsAsWhatItIs_data();
    void everyControlReadsAsWhatItIs();
    void eachViewReadsAsItShows();
    void pressDoesWhatAClickDoes_data();
    void pressDoesWhatAClickDoes();
    void pressOnKonecEndsTheProgram();
    void countTellsEachChangeOnce();
    void doubleClickIsOneClick_data();
    void doubleClickIsOneClick();
};

// The test runs where the desktop's accessibility bus is on; Qt takes
// that up once its event loop turns.
void AccessibilityTest::initTestCase()
{
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
}

void AccessibilityTest::everyControlReadsAsWhatItIs_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("role");  // -1: not read at all
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pressable");
    QTest::addColumn<bool>("focusable");

    const QSet<C> buttons = {C::lblDemoverze, C::lblPlne,    C::lblTipy,    C::lblTrainery,
                             C::lblProgramy,  C::lblRecenze, C::lblPreview, C::lblNavody,
                             C::lblhardware,  C::lblStory,   C::lblInfo,    C::lblKonec};
    const QSet<C> links = {C::lblmail, C::lblTarkun, C::lblwww};
    for (const design::Control& row : design::controls()) {
        const QString caption = QString::fromUtf8(row.caption);
        auto add = [&](int role, const QString& name, bool pressable, bool focusable) {
            QTest::newRow(row.name) << int(row.id) << role << name << pressable << focusable;
        };
        switch (row.kind) {
        case design::Kind::Label:
            if (buttons.contains(row.id))
                add(QAccessible::Button, caption, true, false);
            else if (links.contains(row.id))
                add(QAccessible::Link, caption, true, false);
            else
                add(QAccessible::StaticText, row.id == C::lblKolik ? QStringLiteral("0") : caption, false, false);
            break;
        case design::Kind::Picture: add(-1, QString(), false, false); break;
        case design::Kind::TextBox: add(QAccessible::EditableText, QStringLiteral("Hledaný text:"), false, true); break;
        case design::Kind::ListBox: add(QAccessible::List, QStringLiteral("Název:"), false, true); break;
        case design::Kind::OptionButton: add(QAccessible::RadioButton, caption, false, true); break;
        }
    }
}

void AccessibilityTest::everyControlReadsAsWhatItIs()
{
    QFETCH(int, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(bool, pressable);
    QFETCH(bool, focusable);
    TestWindow t;
    QWidget* widget = t.window().control(static_cast<C>(control));
    QAccessibleInterface* window = accessibleOf(&t.window());
    QAccessibleInterface* iface = accessibleOf(widget);
    QVERIFY(iface);
    QCOMPARE(iface->state().focusable, focusable);
    if (role == -1) {
        // Decoration: not among the window's controls, no name, no action.
        QCOMPARE(window->indexOfChild(iface), -1);
        QVERIFY(iface->text(QAccessible::Name).isEmpty());
        QVERIFY(!canPress(iface));
        return;
    }
    const int index = window->indexOfChild(iface);
    QVERIFY(index >= 0);
    QCOMPARE(window->child(index), iface);
    QCOMPARE(iface->parent(), window);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->state().invisible, !widget->isVisible());
    QCOMPARE(canPress(iface), pressable);
}

// Start view, info panel, list view: what a screen reader finds shown.
// Under the list lie the info panel's captions, which neither show nor take
// a press there.
void AccessibilityTest::eachViewReadsAsItShows()
{
    Opener opener;
    TestWindow t;
    t.writeCatalogue(QStringLiteral("Recenze.dat"), "Doom\r\nQuake\r\n");
    QAccessibleInterface* window = accessibleOf(&t.window());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("KV - Databáze"));
    const QStringList frame = {"button:        Demoverze",
                               "button:        Plné hry",
                               "button:        Update",
                               "button:        Trainery",
                               "button:        Programy",
                               "button:        Recenze",
                               "button:        Preview",
                               "button:        Návody",
                               "button:        Hardware",
                               "button:        Story",
                               "button: Info",
                               "button: Konec",
                               "text: Poslední aktualizace: 3.3.2003"};
    const QString mail = QString::fromUtf8(AuthorMailAddress);
    QCOMPARE(shownControls(t.window()),
             sorted(frame + QStringList{"text:   Hledaný text:", "edit: Hledaný text:", "link: " + mail}));

    t.click(C::lblInfo);
    QCOMPARE(shownControls(t.window()),
             sorted(frame
                    + QStringList{"text: Naprogramoval:", "text: " + QString::fromUtf8(AuthorName), "text: Věk:",
                                  "text: 15 let", "text: Vytvořeno ve:", "text: " + QString::fromUtf8(DevelopmentTool),
                                  "text:   Verze:", "text: 1.4", "text:   Návrhy na vylepšení:", "link: " + mail,
                                  "text:   Kelvaron:", "link: " + QString::fromUtf8(WebHost)}));

    t.click(C::lblRecenze);
    QCOMPARE(shownControls(t.window()),
             sorted(frame
                    + QStringList{"text:  Název:", "text: Číslo KV:  ", "list: Název:", "text:   Hledaný text:",
                                  "edit: Hledaný text:", "text: Celkem položek:", "text: 2"}));
    QVERIFY(t.label(C::lblTarkun)->isVisible());  // under the list
    press(t.label(C::lblTarkun));
    press(t.label(C::lblwww));   // hidden
    press(t.label(C::lblmail));  // hidden
    QTest::qWait(200);
    QVERIFY(opener.calls().isEmpty());
}

void AccessibilityTest::pressDoesWhatAClickDoes_data()
{
    labelsThatAClickActsOn();
}

// The same steps twice, once with a click and once with the press of
// assistive technology (the pointer over the label both times): the same
// window after them, and the same openers started.
void AccessibilityTest::pressDoesWhatAClickDoes()
{
    QFETCH(int, control);
    QFETCH(bool, infoFirst);
    const auto id = static_cast<C>(control);
    QStringList after[2];
    QList<QByteArrayList> started[2];
    for (const bool pressing : {false, true}) {
        Opener opener;
        TestWindow t;
        prepare(t, infoFirst);
        t.move(TestWindow::twips(300, 300));  // over the background first, so that the pointer moves
        t.moveOver(id);
        const QStringList before = t.snapshot();
        if (pressing)
            press(t.window().control(id));
        else
            t.clickHere(id);
        QTRY_VERIFY(t.snapshot() != before || !opener.calls().isEmpty());
        QTest::qWait(100);  // for anything more that would come
        after[pressing] = t.snapshot();
        started[pressing] = opener.calls();
        QVERIFY(t.errors().isEmpty());
    }
    QCOMPARE(after[1], after[0]);
    QCOMPARE(started[1], started[0]);
}

void AccessibilityTest::pressOnKonecEndsTheProgram()
{
    TestWindow t;
    QTimer::singleShot(0, [&t] { press(t.label(C::lblKonec)); });
    // A fallback so that a broken press fails instead of hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

// The count tells assistive technology of a new number once a click, and
// says nothing where the number stays (the first five categories set "0"
// and then the count within one click). No other caption ever changes.
void AccessibilityTest::countTellsEachChangeOnce()
{
    TestWindow t;
    t.writeCatalogue(QStringLiteral("Recenze.dat"), "Alfa\r\nBeta\r\nGama\r\n");
    t.writeCatalogue(QStringLiteral("Dema.dat"), "A\r\nB\r\nC\r\n");
    t.writeCatalogue(QStringLiteral("Plne.dat"), "Doom\r\n");
    QAccessible::installUpdateHandler(recordNameChanges);
    const auto restore = qScopeGuard([] {
        QAccessible::installUpdateHandler(nullptr);
        nameChanges().clear();
    });
    QObject* count = t.label(C::lblKolik);

    t.click(C::lblRecenze);
    QTRY_COMPARE(nameChanges().size(), 1);
    QCOMPARE(nameChanges().last(), qMakePair(count, QStringLiteral("3")));

    t.click(C::lblRecenze);
    t.click(C::lblDemoverze);
    t.click(C::lblInfo);
    t.click(C::lblDemoverze);
    QTest::qWait(100);
    QCOMPARE(nameChanges().size(), 1);

    t.click(C::lblPlne);
    QTRY_COMPARE(nameChanges().size(), 2);
    QCOMPARE(nameChanges().last(), qMakePair(count, QStringLiteral("1")));
    QTest::qWait(100);
    QCOMPARE(nameChanges().size(), 2);
}

void AccessibilityTest::doubleClickIsOneClick_data()
{
    labelsThatAClickActsOn();
}

// A double click gives one click; a click after it is a click again. Each
// link click starts one opener.
void AccessibilityTest::doubleClickIsOneClick()
{
    QFETCH(int, control);
    QFETCH(bool, infoFirst);
    const auto id = static_cast<C>(control);
    Opener opener;
    TestWindow t;
    prepare(t, infoFirst);
    QSignalSpy clicks(t.label(id), &Label::click);
    const bool link = id == C::lblmail || id == C::lblTarkun || id == C::lblwww;

    t.doubleClick(t.centreOf(id));
    QCOMPARE(clicks.size(), 1);
    t.clickHere(id);
    QCOMPARE(clicks.size(), 2);
    t.doubleClick(t.centreOf(id));
    QCOMPARE(clicks.size(), 3);
    if (link)
        QTRY_COMPARE(opener.calls().size(), 3);
    QCOMPARE(t.window().lstSeznam()->listCount() > 0, id == C::lblRecenze || id == C::lblPlne);
    QVERIFY(t.errors().isEmpty());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
