// The mail and web links: a click starts the desktop's opener with the
// link's target, found on PATH. The tests put an opener of their own first
// on PATH that records each call, one file a call.
#include "TestWindow.h"

#include "platform/ListBox.h"
#include "window/BuildTexts.h"
#include "window/Design.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

using C = ControlId;

// Writes its argument count and then each argument ended by a NUL to a
// file of its own, moved into place whole.
const QByteArray kRecordingOpener = "#!/bin/sh\n"
                                    "d=${0%/*}\n"
                                    "{ printf '%s\\n' \"$#\"; for a do printf '%s\\0' \"$a\"; done; } > \"$d/part.$$\"\n"
                                    "mv \"$d/part.$$\" \"$d/calls/$$\"\n";

const QByteArray kMailTarget =
    QByteArray("mailto:") + AuthorMailAddress + "?subject=N\xc3\xa1vrh_na_vylep\xc5\xa1" "en\xc3\xad";
const QByteArray kWebTarget = QByteArray("http://") + WebHost;

// An "xdg-open" in a folder of its own, put first on PATH (or alone on it)
// for as long as the object lives.
class Opener {
public:
    explicit Opener(const QByteArray& script = kRecordingOpener, bool keepPath = true) : oldPath_(qgetenv("PATH"))
    {
        QDir(dir_.path()).mkdir(QStringLiteral("calls"));
        if (!script.isEmpty()) {
            QFile file(dir_.filePath(QStringLiteral("xdg-open")));
            if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
                qFatal("cannot write the opener");
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(dir_.path()) + (keepPath ? ":" + oldPath_ : QByteArray()));
    }
    ~Opener() { qputenv("PATH", oldPath_); }

    // The arguments of every call so far, in no particular order; a call
    // whose count doesn't match its arguments shows as a list starting "?".
    QList<QByteArrayList> calls() const
    {
        QList<QByteArrayList> all;
        const QDir calls(dir_.filePath(QStringLiteral("calls")));
        for (const QString& name : calls.entryList(QDir::Files)) {
            QFile file(calls.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray count = file.readLine().trimmed();
            QByteArrayList args = file.readAll().split('\0');
            args.removeLast();  // after the last NUL
            if (count.toInt() != args.size())
                args.prepend("?" + count);
            all << args;
        }
        return all;
    }

private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
};

int callsOf(const QList<QByteArrayList>& calls, const QByteArray& target)
{
    return int(calls.count(QByteArrayList{target}));
}

}  // namespace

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
    t.clickHere(t.centreOf(id));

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
    t.clickHere(t.centreOf(C::lblmail));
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
    t.click(C::lblmail);  // hidden since Info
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
        t.clickHere(t.centreOf(C::lblmail));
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
