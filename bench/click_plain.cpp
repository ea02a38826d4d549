// The plain Qt program of the click benchmark (see click_driver.cpp),
// written as one would write it: a frameless 641 x 480 window with a
// clickable label, a count and a QListView (uniform item sizes) in the place
// of the program's list, with the program's list font. A click reads the
// file with QFile::readAll, decodes it with QStringDecoder for
// windows-1250, splits it at the line ends (CR LF and a lone CR; empty
// lines skipped), sets the lines on a QStringListModel and shows their
// count.
//
//   bench_click_plain <catalogue> <entries> <list x> <y> <width> <height>

#include "ClickServer.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QStringDecoder>
#include <QStringListModel>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

class ClickableLabel : public QLabel {
public:
    ClickableLabel(const QString& text, QWidget* parent, std::function<void()> clicked)
        : QLabel(text, parent)
        , clicked_(std::move(clicked))
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { pressed_ = event->button() == Qt::LeftButton; }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool wasPressed = pressed_;
        pressed_ = false;
        if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            clicked_();
    }

private:
    std::function<void()> clicked_;
    bool pressed_ = false;
};

QStringList linesOf(const QString& text)
{
    QStringList lines;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\r'), at);
        if (end < 0)
            end = text.size();
        if (end > at)
            lines.append(text.mid(at, end - at));
        at = end + 1;
        if (at < text.size() && text[at] == QLatin1Char('\n'))
            ++at;
    }
    return lines;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 7) {
        std::fprintf(stderr, "usage: bench_click_plain <catalogue> <entries> <list x> <y> <width> <height>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int entries = std::atoi(argv[2]);
    const QRect listPlace(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));

    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(641, 480);
    window.move(0, 0);
    QListView list(&window);
    list.setGeometry(listPlace);
    list.setUniformItemSizes(true);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    list.setFont(font);
    QStringListModel model;
    list.setModel(&model);
    QLabel count(&window);
    count.setGeometry(listPlace.x(), listPlace.bottom() + 8, 80, 16);
    ClickableLabel open(QStringLiteral("Demoverze"), &window, [&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = file.readAll();
        QStringDecoder decoder("windows-1250");
        const QStringList lines = linesOf(decoder.decode(bytes));
        model.setStringList(lines);
        count.setText(QString::number(lines.size()));
    });
    open.setGeometry(24, 120, 120, 20);

    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the plain window was not exposed\n");
        return 2;
    }
    const QPoint target = open.geometry().center();
    const bench::ClickSide side{
        window,
        list,
        entries,
        [&](int) { QTest::mouseMove(window.windowHandle(), target); },
        [&](int) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, target); },
        [&]() -> QString {
            if (model.rowCount() != entries)
                return QStringLiteral("the plain click loaded %1 lines").arg(model.rowCount());
            if (list.indexAt(QPoint(2, 2)).row() != 0)
                return QStringLiteral("the plain list does not show its first line at the top");
            return {};
        },
    };
    return bench::serveClicks(side);
}
