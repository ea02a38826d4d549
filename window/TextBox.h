#pragma once
#include <QLineEdit>
#include <cstdint>

// The one-line search box. Reports every key that goes down while it has
// the focus, with the key's virtual key code, before it handles the key
// itself; the handler may read the code but the box always handles the key.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    static constexpr std::int16_t vbKeyUp = 38;
    static constexpr std::int16_t vbKeyDown = 40;

    // Virtual key code of a Qt key (0 where the key has none that we use).
    static std::int16_t keyCodeOf(int qtKey);
    // Shift state bits: 1 Shift, 2 Ctrl, 4 Alt.
    static std::int16_t shiftStateOf(Qt::KeyboardModifiers modifiers);

signals:
    void keyDown(std::int16_t& keyCode, std::int16_t& shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
