#pragma once

// The program's combo box: the entries of a list control (see ListControl)
// in a combo box, answering the combo box find messages through its window
// handle.

#include "platform/ListControl.h"

#include <QComboBox>

namespace platform {

class ComboBox : public QComboBox, public ListControl {
    Q_OBJECT
    Q_PROPERTY(quintptr hWnd READ hWnd)

public:
    explicit ComboBox(QWidget* parent = nullptr);
    ~ComboBox() override;

    // The list control's, in place of the combo box's own.
    using ListControl::addItem;
    using ListControl::clear;
};

}  // namespace platform
