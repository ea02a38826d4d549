#pragma once

// The program's list box: one column of text entries kept in the order they
// are added, at most one selected, dragged out as text, answering the list
// box find messages through its window handle.
//
// Entries are stored as code-page bytes (see ListControl) and decoded only
// when painted. To load many entries, hold a ListBox::Fill while adding them:
// the view then hears of the new contents once, at the end.

#include "platform/ListControl.h"

#include <QListView>

namespace platform {

class ListBox : public QListView, public ListControl {
    Q_OBJECT
    Q_PROPERTY(quintptr hWnd READ hWnd)

public:
    explicit ListBox(QWidget* parent = nullptr);
    ~ListBox() override;

    // Index of the current entry, -1 for none.
    int listIndex() const;
    // k >= 0: entry k becomes current and the only selected entry, scrolled
    // into view. -1: no current entry, nothing selected. Any other value
    // changes nothing and gives false. The keyboard focus does not move.
    bool setListIndex(int index);
    bool selected(int index) const;
    // Selecting an entry makes it current and the only selected one, as
    // setListIndex does; unselecting leaves the current entry as it is.
    // False (and no change) for an index out of range.
    bool setSelected(int index, bool on);

    // New contents (a clear, the end of a fill) show from the first entry,
    // and a list that is shown lays its rows out at once: the frame that
    // shows the new contents shows them whole.
    void reset() override;

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void fitGridToFont();
};

}  // namespace platform
