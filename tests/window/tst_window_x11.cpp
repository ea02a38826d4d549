// The window on a real X server: no frame, its size, centred, its title;
// what a click shows comes in one frame.
#include "TestWindow.h"

#include "platform/ListBox.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

class WindowX11Test : public QObject {
    Q_OBJECT
private slots:
    void windowIsFramelessCentredAndTitled();
    void aCategoryClickShowsCountAndEntriesInOneFrame_data();
    void aCategoryClickShowsCountAndEntriesInOneFrame();
};

namespace {
QString xprop(WId id, const char* property)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), QString::fromLatin1(property)});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
// Numbers the frames the window paints (one a flush of its backing store,
// begun by an update request) and notes in which of them the watched
// widgets paint.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, const QList<QWidget*>& watched)
    {
        window.installEventFilter(this);
        for (QWidget* w : watched) {
            w->installEventFilter(this);
            paints_[w];
        }
    }

    void restart()
    {
        for (QList<int>& frames : paints_)
            frames.clear();
    }
    // The frames since restart() in which `w` painted.
    QList<int> framesOf(QWidget* w) const { return paints_.value(w); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++frame_;
        else if (event->type() == QEvent::Paint) {
            auto found = paints_.find(static_cast<QWidget*>(watched));
            if (found != paints_.end() && !found->contains(frame_))
                found->append(frame_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int frame_ = 0;
    QHash<QWidget*, QList<int>> paints_;
};

QByteArray catalogueOfLines(int lines)
{
    QByteArray file;
    for (int i = 0; i < lines; ++i)
        file += "Polo\x9eka " + QByteArray::number(i) + "\r\n";
    return file;
}
}  // namespace

void WindowX11Test::windowIsFramelessCentredAndTitled()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TestWindow t;
    Kelvaron& w = t.window();
    QWindow* handle = w.windowHandle();
    QVERIFY(handle);
    QTRY_COMPARE(handle->geometry().size(), QSize(641, 480));
    QCOMPARE(handle->frameGeometry(), handle->geometry());

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint offset = handle->geometry().center() - screen.center();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1, "window is not centred");

    // What the X server knows of the window.
    QCOMPARE(xprop(w.winId(), "_NET_WM_NAME"), QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"KV - Databáze\""));
    // Motif hints (flags, functions, decorations, ...): the decorations
    // field is in use and asks for none.
    const QString motif = xprop(w.winId(), "_MOTIF_WM_HINTS");
    const QStringList fields = motif.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QVERIFY2(fields.size() >= 3, qPrintable(motif));
    QVERIFY2(fields[0].trimmed().toUInt(nullptr, 16) & 2, qPrintable(motif));
    QCOMPARE(fields[2].trimmed(), QStringLiteral("0x0"));
    QVERIFY(xprop(w.winId(), "_NET_WM_ICON").contains(QStringLiteral("Icon (32 x 32)")));
}

void WindowX11Test::aCategoryClickShowsCountAndEntriesInOneFrame_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("1,000 entries") << 1000;
    QTest::newRow("32,767 entries") << 32767;
}

// The count and the list's rows are painted in the same frame, the one
// after the click, click after click: no frame shows the new count over a
// list whose rows come a frame later.
void WindowX11Test::aCategoryClickShowsCountAndEntriesInOneFrame()
{
    QFETCH(int, lines);
    TestWindow t;
    t.writeCatalogue(QStringLiteral("Dema.dat"), catalogueOfLines(lines));
    t.writeCatalogue(QStringLiteral("Plne.dat"), catalogueOfLines(lines - 1));
    QWidget* count = t.window().control(ControlId::lblKolik);
    QWidget* rows = t.list().viewport();
    FrameWatch watch(t.window(), {count, rows});
    for (int i = 0; i < 12; ++i) {
        const ControlId category = i % 2 ? ControlId::lblPlne : ControlId::lblDemoverze;
        t.moveOver(category);
        t.settle();
        watch.restart();
        t.clickHere(category);
        QTest::qWait(100);
        QCOMPARE(t.list().listCount(), i % 2 ? lines - 1 : lines);
        QCOMPARE(watch.framesOf(count).size(), 1);
        QCOMPARE(watch.framesOf(rows), watch.framesOf(count));
    }
}

QTEST_MAIN(WindowX11Test)
#include "tst_window_x11.moc"
