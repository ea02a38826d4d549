#pragma once

// What the program's list box and combo box have in common: their entries,
// kept as code-page bytes (see EntryStore) and shown through an EntryModel;
// filling them in one batch; their window handle; and their answer to the
// find messages. Each of the two is a Qt widget of its own kind that is
// also a ListControl; they differ in the widget and in the numbers of the
// messages they answer.

#include "platform/EntryModel.h"
#include "platform/WinMessages.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

class QWidget;

namespace platform {

class ListControl : public MessageTarget {
public:
    // The two find messages a control answers (the first entry that begins
    // with the text, the first equal to it) and its error answer, for "no
    // such entry" and for a message it does not know.
    struct FindMessages {
        std::uint32_t prefix;
        std::uint32_t whole;
        std::int32_t error;
    };

    ListControl(const ListControl&) = delete;
    ListControl& operator=(const ListControl&) = delete;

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
    // The text of entry `index`, empty out of range.
    QString list(int index) const;

    const EntryModel& entries() const { return *model_; }

    // Holds a batch fill open for its lifetime: entries added meanwhile
    // reach the view at once, when the last fill ends, however many they
    // are. Fills may nest.
    class Fill {
    public:
        explicit Fill(ListControl& control)
            : control_(control)
        {
            control_.model_->beginFill();
        }
        ~Fill() { control_.model_->endFill(); }
        Fill(const Fill&) = delete;
        Fill& operator=(const Fill&) = delete;

        // The control's entries, to be written directly while the fill lasts.
        EntryStore& store() { return control_.model_->storeInFill(); }

    private:
        ListControl& control_;
    };

    // Answers the control's two find messages from its entries.
    std::intptr_t windowProc(std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam) override;

protected:
    // The entries' model is a child of `widget`, which shows it.
    ListControl(QWidget& widget, FindMessages messages);
    ~ListControl();

    EntryModel& entryModel() { return *model_; }

private:
    EntryModel* model_;
    WindowHandle handle_;
    FindMessages messages_;
};

}  // namespace platform
