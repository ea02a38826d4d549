#pragma once
#include <QColor>
#include <QWidget>

// A caption drawn straight onto the window. Transparent by default: only
// the text is painted, whatever lies behind shows through. The whole
// rectangle takes the mouse, also where no text is drawn.
class Label : public QWidget {
    Q_OBJECT
public:
    // What the label is to someone who cannot see it: a caption to read, or,
    // where a click acts on it, something to press or a link to open.
    enum class Role { Caption, Button, Link };

    explicit Label(QWidget* parent = nullptr);

    Role role() const { return role_; }
    void setRole(Role role) { role_ = role; }

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    void setAlignment(Qt::Alignment horizontal);

    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque);
    void setBackColor(const QColor& color);

signals:
    void click();
    void mouseMove();

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    void announceCaption();

    QString caption_;
    // The caption's width in the label's font, measured at its first paint
    // (-1 until then).
    qreal advance_ = -1;
    QString announced_;
    bool announcePending_ = false;
    QColor textColor_ = Qt::white;
    QColor backColor_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    Role role_ = Role::Caption;
    bool opaque_ = false;
    bool pressed_ = false;
};
