// kv_draw_assets <outdir>
//
// Draws the program's pictures, its window icon and its hand cursor and
// writes them under <outdir>: pictures/*.jpg, icons/kelvaron.ico and
// cursors/hand.png. Each is then read back and its decoded pixels written
// to pixels/<name>.rgb (pictures) or pixels/<name>.argb (icon and cursor),
// see ../PixelFile.h. The build runs it and embeds the pixel files as
// resources.
#include "Drawings.h"
#include "Output.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kv_draw_assets <outdir>\n");
        return 2;
    }
    const QDir out(args.at(1));

    struct Picture {
        const char* name;
        std::function<QImage()> draw;
    };
    const Picture pictures[] = {
        {"background", kvart::drawBackground},
        {"start", kvart::drawStartPicture},
        {"logo", kvart::drawLogo},
        {"photo", kvart::drawPhoto},
        {"hover", kvart::drawHoverBar},
        {"selection", kvart::drawSelectionBar},
        {"marker", kvart::drawSelectionMarker},
        {"highlight", kvart::drawHighlight},
    };

    bool ok = true;
    for (const Picture& picture : pictures) {
        const QString name = QString::fromLatin1(picture.name);
        const QString jpeg = out.filePath(QStringLiteral("pictures/%1.jpg").arg(name));
        ok = kvart::saveJpeg(picture.draw(), jpeg)
             && kvart::savePixels(jpeg, out.filePath(QStringLiteral("pixels/%1.rgb").arg(name))) && ok;
    }
    const QString icon = out.filePath(QStringLiteral("icons/kelvaron.ico"));
    ok = kvart::saveIcon16(kvart::drawIcon(), icon)
         && kvart::savePixels(icon, out.filePath(QStringLiteral("pixels/icon.argb"))) && ok;
    const QString cursor = out.filePath(QStringLiteral("cursors/hand.png"));
    ok = kvart::savePng(kvart::drawHandCursor(), cursor)
         && kvart::savePixels(cursor, out.filePath(QStringLiteral("pixels/hand.argb"))) && ok;
    return ok ? 0 : 1;
}
