#pragma once
#include <QPixmap>
#include <QWidget>

// A picture laid over the window, at its own pixel size from the top left
// corner, or stretched to the control's size.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);

    void setPicture(const QPixmap& pixmap, bool stretch);

signals:
    void mouseMove();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    QPixmap pixmap_;
    bool stretch_ = false;
};
