#pragma once

// The program's combo box: the same entries as the list box (see
// EntryStore), answering the combo box find messages through its window
// handle.

#include "platform/EntryModel.h"
#include "platform/WinMessages.h"

#include <QComboBox>

namespace platform {

class ComboBox : public QComboBox, public MessageTarget
{
    Q_OBJECT
    Q_PROPERTY(quintptr hWnd READ hWnd)

public:
    explicit ComboBox(QWidget* parent = nullptr);
    ~ComboBox() override;

    HWND hWnd() const { return handle_.value(); }

    void clear();
    void addItem(QByteArrayView codePageBytes);
    void addItem(const QByteArray& codePageBytes) { addItem(QByteArrayView(codePageBytes)); }
    void addItem(const QString& text);
    void addItem(const char*) = delete;

    int listCount() const;
    QString list(int index) const;

    void beginFill();
    void endFill();

    // Holds a batch fill open for its lifetime (see ListBox::Fill).
    class Fill
    {
    public:
        explicit Fill(ComboBox& box)
            : box_(box)
        {
            box_.beginFill();
        }
        ~Fill() { box_.endFill(); }
        Fill(const Fill&) = delete;
        Fill& operator=(const Fill&) = delete;

    private:
        ComboBox& box_;
    };

    const EntryModel& entries() const { return *model_; }

    std::intptr_t windowProc(std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam) override;

private:
    EntryModel* model_;
    WindowHandle handle_;
};

}  // namespace platform
