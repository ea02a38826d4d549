#pragma once
#include "ErrorReports.h"

#include "window/ControlId.h"
#include "window/Kelvaron.h"
#include "window/Label.h"

#include <QByteArray>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace platform {
class ListBox;
}

// The real window, shown and exposed, with a program folder of its own (an
// empty "Data" folder in a temporary directory, or a folder the caller has
// made) and error reports recorded instead of shown. The mouse and the keyboard go through the window
// system, so events reach whatever control lies in front at that point.
// What it can't set up fails the set-up (SetUp.h).
class TestWindow {
public:
    TestWindow();
    // The program's folder is `programFolder`, as it is.
    explicit TestWindow(const QString& programFolder);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    Kelvaron& window() { return *window_; }
    platform::ListBox& list() { return *window_->lstSeznam(); }
    Label* label(ControlId id) const { return window_->label(id); }
    QString folder() const { return folder_; }
    QString dataFolder() const { return folder_ + QStringLiteral("/Data"); }
    void writeCatalogue(const QString& fileName, const QByteArray& bytes) const;

    const QStringList& errors() const { return errors_.all(); }
    // Files under the program folder that this process holds open.
    QStringList openFiles() const;

    // A point given in twips within the client area.
    static QPoint twips(int x, int y);
    // The centre of a control's rectangle.
    QPoint centreOf(ControlId id) const;

    void move(QPoint pos);
    void moveOver(ControlId id) { move(centreOf(id)); }
    void click(QPoint pos);
    void click(ControlId id) { click(centreOf(id)); }
    // Press and release where the pointer already is, with no move first.
    void clickHere(QPoint pos);
    void clickHere(ControlId id) { clickHere(centreOf(id)); }
    // Two presses and releases, as quick as a double click.
    void doubleClick(QPoint pos);
    // Turns the mouse wheel over pos by `notches` notches, one event a
    // notch: towards the user (down a list) for a positive number.
    void wheel(QPoint pos, int notches);
    void wheel(ControlId id, int notches) { wheel(centreOf(id), notches); }
    void type(const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Handles whatever is pending (events, deferred deletes) and paints.
    void settle();

    // The control a mouse event at pos reaches (nullptr: the window itself).
    QWidget* controlAt(QPoint pos) const;
    // Object names of all visible controls, sorted.
    QStringList visibleControls() const;
    bool isShown(ControlId id) const;
    QString caption(ControlId id) const;
    // What the user can see change: the shown controls, every label's
    // caption, lblmail's background, the list's entries with its current
    // and selected entry, and the search text. One line a fact.
    QStringList snapshot() const;

private:
    void showWindow();

    std::unique_ptr<QTemporaryDir> dir_;  // none where the caller gave the folder
    QString folder_;
    ErrorReports errors_;
    std::unique_ptr<Kelvaron> window_;
};
