// The program's side of the click benchmark (see click_driver.cpp): the
// real window (the tests' TestWindow) with the program folder the driver
// made, clicked by the mouse through the window system on "Demoverze" and
// "Plné hry" in turn (both catalogues are the same file), so every click
// changes the category as a user's does.
//
//   bench_click_window <program folder> <entries>

#include "ClickServer.h"
#include "TestWindow.h"

#include "platform/ListBox.h"
#include "window/Categories.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_click_window <program folder> <entries>\n");
        return 2;
    }
    const int entries = std::atoi(argv[2]);
    TestWindow bw(QString::fromLocal8Bit(argv[1]));
    auto label = [](int turn) { return categories()[turn % 2].label; };

    const bench::ClickSide side{
        bw.window(),
        bw.list(),
        entries,
        [&](int turn) { bw.moveOver(label(turn)); },
        [&](int turn) { bw.clickHere(label(turn)); },
        [&]() -> QString {
            const platform::ListBox& list = bw.list();
            if (list.listCount() != entries || !bw.errors().isEmpty())
                return QStringLiteral("the click loaded %1 entries (%2)")
                    .arg(list.listCount())
                    .arg(bw.errors().join(' '));
            if (list.indexAt(QPoint(2, 2)).row() != 0)
                return QStringLiteral("the list does not show its first entry at the top");
            return {};
        },
    };
    return bench::serveClicks(side);
}
