// The mail and web links: a click starts the desktop's opener with the
// link's target, found on PATH. The tests put an opener of their own first
// on PATH that records each call, one file a call.
#include "Opener.h"
#include "TestWindow.h"

#include "platform/ListBox.h"
#include "window/Design.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using C = ControlId;

class LinksTest : public QObject {
    Q_OBJECT
private slots:
    void clickStartsTheTargetAndChangesNothing_data();
    void clickStartsTheTargetAndChangesNothing();
    void everyClickStartsOneOpener();
    void hiddenAndCoveredLinksOpenNothing();
    void openerThatCannotStartIsReported_data();
    void openerThatCannotStartIsReported();
};

void LinksTest::clickStartsTheTargetAndChangesNothing_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<bool>("infoFirst");
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("lblmail in the start view") << int(C::lblmail) << false << kMailTarget;
    QTest::newRow("lblTarkun in the info panel") << int(C::lblTarkun) << true << kMailTarget;
    QTest::newRow("lblwww in the info panel") << int(C::lblwww) << true << kWebTarget;
}

void LinksTest::clickStartsTheTargetAndChangesNothing()
{
    QFETCH(int, link);
    QFETCH(bool, infoFirst);
    QFETCH(QByteArray, target);
    const auto id = static_cast<ControlId>(link);
    Opener opener;
    TestWindow t;
    QVERIFY(QTest::qWaitForWindowActive(&t.window()));
    if (infoFirst) {
        // A loaded list and a search, waiting behind the panel.
        t.writeCatalogue(QStringLiteral("Hardware.dat"), "Doom\r\nQuake\r\n");
        t.click(C::lblhardware);
        t.click(C::txthledat);
    }
    t.type(QStringLiteral("qu"));
    if (infoFirst) {
        QCOMPARE(t.window().lstSeznam()->listIndex(), 1);
        t.click(C::lblInfo);
    }
    // A shell would read the "?" of the mail target as a pattern and put
    // the name of this file in the target's place.
    QTemporaryDir folder;
    QFile(folder.filePath(QString::fromUtf8(QByteArray(target).replace('?', 'X')))).open(QIODevice::WriteOnly);
    const QString oldFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const auto restoreFolder = qScopeGuard([&oldFolder] { QDir::setCurrent(oldFolder); });

    t.moveOver(id);
    const QStringList before = t.snapshot();
    t.clickHere(id);

    QTRY_COMPARE(opener.calls().size(), 1);
    QCOMPARE(opener.calls().first(), QByteArrayList{target});
    QCOMPARE(t.snapshot(), before);
    QVERIFY(t.errors().isEmpty());
}

void LinksTest::everyClickStartsOneOpener()
{
    Opener opener;
    TestWindow t;
    t.click(C::lblmail);
    t.clickHere(C::lblmail);
    QTRY_COMPARE(opener.calls().size(), 2);
    t.click(C::lblInfo);
    t.click(C::lblTarkun);
    t.click(C::lblwww);
    t.click(C::lblwww);
    QTRY_COMPARE(opener.calls().size(), 5);
    QCOMPARE(callsOf(opener.calls(), kMailTarget), 3);
    QCOMPARE(callsOf(opener.calls(), kWebTarget), 2);
    QVERIFY(t.errors().isEmpty());
}

// Clicks where a link lies hidden or under another control; a click on the
// web link at the end shows that only it got through.
void LinksTest::hiddenAndCoveredLinksOpenNothing()
{
    Opener opener;
    TestWindow t;
    t.writeCatalogue(QStringLiteral("Dema.dat"), "Doom\r\n");
    t.click(C::lblTarkun);  // hidden, under the start picture
    t.click(C::lblwww);     // hidden
    t.click(C::lblInfo);
    t.click(C::lblmail);                          // hidden since Info
    t.click(TestWindow::twips(6600 + 60, 5450));  // lblkelvaron lies over lblwww's first 135 twips
    t.click(C::lblDemoverze);
    t.click(C::lblTarkun);  // under the list
    t.click(C::lblwww);     // hidden again, under the list
    t.click(C::lblmail);
    t.click(C::lblInfo);
    t.click(TestWindow::twips(6600 + 150, 5450));
    QTRY_COMPARE(opener.calls().size(), 1);
    QCOMPARE(opener.calls().first(), QByteArrayList{kWebTarget});
    QVERIFY(t.errors().isEmpty());
}

void LinksTest::openerThatCannotStartIsReported_data()
{
    QTest::addColumn<QByteArray>("script");  // empty: no xdg-open on PATH
    QTest::newRow("no opener on PATH") << QByteArray();
    QTest::newRow("opener that can't be executed") << QByteArray("#!/nonexistent/interpreter\n");
}

void LinksTest::openerThatCannotStartIsReported()
{
    QFETCH(QByteArray, script);
    TestWindow t;
    QStringList before;
    {
        Opener broken(script, false);
        t.moveOver(C::lblmail);
        before = t.snapshot();
        t.clickHere(C::lblmail);
        QCOMPARE(t.errors().size(), 1);
        QVERIFY2(t.errors().first().contains(QStringLiteral("mailto:")), qPrintable(t.errors().first()));
    }
    QVERIFY(t.window().isVisible());
    QCOMPARE(t.snapshot(), before);

    // The window goes on, and so do the links.
    Opener opener;
    t.click(C::lblInfo);
    t.click(C::lblwww);
    QTRY_COMPARE(opener.calls().size(), 1);
    QCOMPARE(t.errors().size(), 1);
}

QTEST_MAIN(LinksTest)
#include "tst_links.moc"
