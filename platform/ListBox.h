#pragma once

// The program's list box: one column of text entries kept in the order they
// are added, at most one selected, dragged out as text, answering the list
// box find messages through its window handle.
//
// Entries are stored as code-page bytes (see EntryStore) and decoded only
// when painted. To load many entries, hold a ListBox::Fill while adding them:
// the view then hears of the new contents once, at the end.

#include "platform/EntryModel.h"
#include "platform/WinMessages.h"

#include <QListView>

namespace platform {

class ListBox : public QListView, public MessageTarget
{
    Q_OBJECT
    Q_PROPERTY(quintptr hWnd READ hWnd)

public:
    explicit ListBox(QWidget* parent = nullptr);
    ~ListBox() override;

    HWND hWnd() const { return handle_.value(); }

    // No entries, no current entry, nothing selected.
    void clear();
    // Appends one entry at the end: code-page bytes as they are, or a text
    // (converted to the code page). A plain char pointer is refused, since
    // it could be either.
    void addItem(QByteArrayView codePageBytes);
    void addItem(const QByteArray& codePageBytes) { addItem(QByteArrayView(codePageBytes)); }
    void addItem(const QString& text);
    void addItem(const char*) = delete;

    int listCount() const;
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
    // The text of entry `index`, empty out of range.
    QString list(int index) const;

    void beginFill();
    void endFill();

    class Fill
    {
    public:
        explicit Fill(ListBox& list)
            : list_(list)
        {
            list_.beginFill();
        }
        ~Fill() { list_.endFill(); }
        Fill(const Fill&) = delete;
        // The list's entries, to be written directly while the fill lasts.
        EntryStore& store() { return list_.model_->storeInFill(); }
        Fill& operator=(const Fill&) = delete;

    private:
        ListBox& list_;
    };

    const EntryModel& entries() const { return *model_; }

    std::intptr_t windowProc(std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam) override;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    EntryModel* model_;
    WindowHandle handle_;
};

}  // namespace platform
