// The window on a real X server: no frame, its size, centred, its title.
#include "TestWindow.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

class WindowX11Test : public QObject {
    Q_OBJECT
private slots:
    void windowIsFramelessCentredAndTitled();
};

namespace {
QString xprop(WId id, const char* property)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), QString::fromLatin1(property)});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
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

QTEST_MAIN(WindowX11Test)
#include "tst_window_x11.moc"
