/*
 * Turns Qt key presses into virtual key codes and shift bits and emits them before the line edit
 * handles the key.
 */
#include "window/TextBox.h"

#include <QKeyEvent>

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
}

std::int16_t TextBox::keyCodeOf(int qtKey)
{
    switch (qtKey) {
    // Numbers follow Windows virtual-key codes.
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Delete: return 46;
    default:
        // Qt's codes for digits and letters equal their ASCII codes, e.g. Qt::Key_A is 65, the
        // same as the virtual key. Every other key gives 0.
        if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
            return static_cast<std::int16_t>(qtKey);
        return 0;
    }
}

std::int16_t TextBox::shiftStateOf(Qt::KeyboardModifiers modifiers)
{
    std::int16_t shift = 0;
    // Example: Ctrl+Shift gives 1 | 2 = 3.
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    // keyCode and shift are locals, so whatever the handler writes into them is not used
    // afterwards.
    std::int16_t keyCode = keyCodeOf(event->key());
    std::int16_t shift = shiftStateOf(event->modifiers());
    emit keyDown(keyCode, shift);
    QLineEdit::keyPressEvent(event);
}
