// kv_draw_assets <outdir>
//
// Draws the program's pictures, its window icon and its hand cursor and
// writes them under <outdir>: pictures/*.jpg, icons/kelvaron.ico and
// cursors/hand.png. The build runs it and embeds the files as resources.
#include "Drawings.h"
#include "Output.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kv_draw_assets <outdir>\n");
        return 2;
    }
    const QDir out(args.at(1));

    struct Picture
    {
        const char *path;
        std::function<QImage()> draw;
    };
    const Picture pictures[] = {
        {"pictures/background.jpg", kvart::drawBackground},
        {"pictures/start.jpg", kvart::drawStartPicture},
        {"pictures/logo.jpg", kvart::drawLogo},
        {"pictures/photo.jpg", kvart::drawPhoto},
        {"pictures/hover.jpg", kvart::drawHoverBar},
        {"pictures/selection.jpg", kvart::drawSelectionBar},
        {"pictures/marker.jpg", kvart::drawSelectionMarker},
        {"pictures/highlight.jpg", kvart::drawHighlight},
    };

    bool ok = true;
    for (const Picture &picture : pictures)
        ok = kvart::saveJpeg(picture.draw(), out.filePath(QString::fromLatin1(picture.path))) && ok;
    ok = kvart::saveIcon16(kvart::drawIcon(), out.filePath(QStringLiteral("icons/kelvaron.ico"))) && ok;
    ok = kvart::savePng(kvart::drawHandCursor(), out.filePath(QStringLiteral("cursors/hand.png"))) && ok;
    return ok ? 0 : 1;
}
