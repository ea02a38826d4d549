/*
 * Shows the real Kelvaron window on its own program folder and drives it with synthetic mouse,
 * wheel and key events sent to its window handle; the queries read back controls, captions, the
 * list and the search text, and snapshot() joins them into lines a test can compare.
 */
#include "TestWindow.h"

#include "SetUp.h"

#include "platform/AppPath.h"
#include "platform/ListBox.h"
#include "window/Design.h"
#include "window/Label.h"
#include "window/TextBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <cstdlib>

// dir_ is declared before folder_, so it exists by the time folder_ takes its path.
TestWindow::TestWindow()
    : dir_(std::make_unique<QTemporaryDir>())
    , folder_(dir_->path())
{
    if (!dir_->isValid() || !QDir(folder_).mkdir(QStringLiteral("Data")))
        setUpFailed(QStringLiteral("no program folder: ") + dir_->errorString());
    showWindow();
}

TestWindow::TestWindow(const QString& programFolder)
    : folder_(programFolder)
{
    showWindow();
}

void TestWindow::showWindow()
{
    // The app path is set before the window exists, so the window never runs without one.
    platform::setAppPathForTesting(folder_);
    window_ = std::make_unique<Kelvaron>();
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowExposed(window_.get())) {
        // These are undone here because a constructor that fails never reaches the destructor,
        // which would otherwise clear them.
        window_.reset();
        platform::setAppPathForTesting({});
        setUpFailed(QStringLiteral("the window was not exposed"));
    }
}

TestWindow::~TestWindow()
{
    // The window goes before the app path is cleared; then the members go in reverse order, so
    // errors_ restores the old sink and dir_ deletes the folder only after the window is gone.
    window_.reset();
    platform::setAppPathForTesting({});
}

void TestWindow::writeCatalogue(const QString& fileName, const QByteArray& bytes) const
{
    writeFile(dataFolder() + QLatin1Char('/') + fileName, bytes);
}

QStringList TestWindow::openFiles() const
{
    QStringList open;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        // Each /proc/self/fd entry is a link to what that descriptor holds; only targets under the
        // program folder are kept.
        if (target.startsWith(folder_))
            open << target;
    }
    return open;
}

QPoint TestWindow::twips(int x, int y)
{
    return QPoint(design::toPixels(x), design::toPixels(y));
}

QPoint TestWindow::centreOf(ControlId id) const
{
    return window_->control(id)->geometry().center();
}

void TestWindow::move(QPoint pos)
{
    QTest::mouseMove(window_->windowHandle(), pos);
}

void TestWindow::click(QPoint pos)
{
    // Moving first puts the pointer over the point, as a real click would, unlike clickHere.
    QTest::mouseMove(window_->windowHandle(), pos);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
}

void TestWindow::doubleClick(QPoint pos)
{
    QTest::mouseMove(window_->windowHandle(), pos);
    QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
}

void TestWindow::clickHere(QPoint pos)
{
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
}

void TestWindow::wheel(QPoint pos, int notches)
{
    QWindow* window = window_->windowHandle();
    QTest::mouseMove(window, pos);
    // Positive notches give a negative vertical delta: 3 notches send three events of -120, and -2
    // notches send two of +120.
    const QPoint step(0, notches < 0 ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep);
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent event(pos, window->mapToGlobal(pos), QPoint(), step, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Sent directly, so each event is handled before the next one is built.
        QGuiApplication::sendEvent(window, &event);
    }
}

void TestWindow::settle()
{
    // Several rounds, because handling one event can post more events or deferred deletes;
    // processEvents doesn't run deferred deletes, so they are sent explicitly.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // repaint() paints at once instead of scheduling an update.
    window_->repaint();
}

void TestWindow::type(const QString& text)
{
    // Through the window system, to whichever control has the focus; any
    // character, not only ASCII.
    for (QChar c : text) {
        // Qt's key codes for A–Z and 0–9 equal the uppercase ASCII codes, so 'a' gives Key_A with
        // the text "a"; anything else except a space, such as 'é', goes as Key_unknown and carries
        // only its text.
        const Qt::Key code = c.isLetterOrNumber() && c.unicode() < 128 ? Qt::Key(c.toUpper().unicode())
                             : c == QLatin1Char(' ')                   ? Qt::Key_Space
                                                                       : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, window_->windowHandle(), code, QString(c), Qt::NoModifier);
    }
}

void TestWindow::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window_->windowHandle(), key, modifiers);
}

QWidget* TestWindow::controlAt(QPoint pos) const
{
    QWidget* widget = window_->childAt(pos);
    // A list's viewport or scroll bar belongs to the list.
    while (widget && widget->parentWidget() != window_.get())
        widget = widget->parentWidget();
    return widget;
}

QStringList TestWindow::visibleControls() const
{
    QStringList names;
    // Every ControlId from 0 to kControlCount − 1 is visited; sorting makes the result independent
    // of that order.
    for (std::size_t i = 0; i < kControlCount; ++i) {
        QWidget* widget = window_->control(static_cast<ControlId>(i));
        if (widget->isVisible())
            names << widget->objectName();
    }
    names.sort();
    return names;
}

bool TestWindow::isShown(ControlId id) const
{
    return window_->control(id)->isVisible();
}

QString TestWindow::caption(ControlId id) const
{
    return window_->label(id)->caption();
}

QStringList TestWindow::snapshot() const
{
    QStringList state = visibleControls();
    // Ids whose label() is null add no caption line.
    for (std::size_t i = 0; i < kControlCount; ++i)
        if (const Label* l = label(static_cast<ControlId>(i)))
            state << l->objectName() + QStringLiteral(" caption: ") + l->caption();
    state << (label(ControlId::lblmail)->isOpaque() ? QStringLiteral("lblmail opaque")
                                                    : QStringLiteral("lblmail transparent"));
    const platform::ListBox* list = window_->lstSeznam();
    // One line for each entry, such as "entry 2 selected: x" or "entry 3: y".
    for (int i = 0; i < list->listCount(); ++i)
        state << QStringLiteral("entry %1%2: ").arg(i).arg(list->selected(i) ? QStringLiteral(" selected") : QString())
                     + list->list(i);
    state << QStringLiteral("current entry: %1").arg(list->listIndex());
    state << QStringLiteral("search text: ") + window_->txthledat()->text();
    return state;
}
