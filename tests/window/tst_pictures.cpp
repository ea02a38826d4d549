// The pictures, the icon and the cursor the window shows are exactly what
// the image readers make of the files the drawer wrote (the JPEG pictures
// with their artefacts), each made once and shown from the program's own
// memory.
#include "TestWindow.h"

#include "assets/PixelFile.h"
#include "window/Design.h"
#include "window/Picture.h"

#include <QIcon>
#include <QPixmap>
#include <QResource>
#include <QTest>

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void picturesAreTheDecodedJpegs_data();
    void picturesAreTheDecodedJpegs();
    void iconAndCursorAreTheDecodedFiles();
};

namespace {
QString drawn(const QString& file)
{
    return QStringLiteral(KV_ASSETS_DIR "/") + file;
}
}  // namespace

void PicturesTest::picturesAreTheDecodedJpegs_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("name");
    auto row = [](design::Art art, const char* name) { QTest::newRow(name) << int(art) << QString::fromLatin1(name); };
    row(design::Art::Background, "background");
    row(design::Art::Start, "start");
    row(design::Art::Logo, "logo");
    row(design::Art::Photo, "photo");
    row(design::Art::HoverBar, "hover");
    row(design::Art::SelectionBar, "selection");
    row(design::Art::SelectionMarker, "marker");
    row(design::Art::Highlight, "highlight");
}

// Every picture control of a role shows the one picture, wrapped where its
// pixel file lies in the program.
void PicturesTest::picturesAreTheDecodedJpegs()
{
    QFETCH(int, art);
    QFETCH(QString, name);
    const QPixmap decoded(drawn(QStringLiteral("pictures/%1.jpg").arg(name)));
    QVERIFY(!decoded.isNull());
    const QResource file(QStringLiteral(":/pixels/%1.rgb").arg(name));
    QCOMPARE(file.compressionAlgorithm(), QResource::NoCompression);

    TestWindow t;
    QList<qint64> made;
    for (const design::Control& row : design::controls()) {
        if (row.art != static_cast<design::Art>(art))
            continue;
        const QPixmap& shown = t.window().picture(row.id)->pixmap();
        QCOMPARE(shown.toImage(), decoded.toImage());
        QCOMPARE(shown.toImage().constBits(), file.data() + pixelfile::kHeaderSize);
        made.append(shown.cacheKey());
    }
    QVERIFY(!made.isEmpty());
    QCOMPARE(made.count(made.first()), made.size());
}

void PicturesTest::iconAndCursorAreTheDecodedFiles()
{
    TestWindow t;
    const QIcon decodedIcon(drawn(QStringLiteral("icons/kelvaron.ico")));
    const QIcon icon = t.window().windowIcon();
    QCOMPARE(icon.availableSizes(), decodedIcon.availableSizes());
    QCOMPARE(icon.pixmap(32).toImage(), decodedIcon.pixmap(32).toImage());

    const QPixmap decodedHand(drawn(QStringLiteral("cursors/hand.png")));
    QVERIFY(!decodedHand.isNull());
    const QCursor hand = t.label(ControlId::lblInfo)->cursor();
    QCOMPARE(hand.pixmap().toImage(), decodedHand.toImage());
    QCOMPARE(hand.hotSpot(), QPoint(6, 1));
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
