// The pictures, the icon and the cursor the window shows are exactly what
// the image readers make of the files the drawer wrote (the JPEG pictures
// with their artefacts), each made once and shown from the program's own
// memory.
#include "assets/PixelFile.h"
#include "window/Design.h"
#include "window/Pictures.h"

#include <QIcon>
#include <QPixmap>
#include <QResource>
#include <QTest>

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void pictureIsTheDecodedJpeg_data();
    void pictureIsTheDecodedJpeg();
    void iconAndCursorAreTheDecodedFiles();
};

namespace {
QString drawn(const QString& file)
{
    return QStringLiteral(KV_ASSETS_DIR "/") + file;
}
}  // namespace

void PicturesTest::pictureIsTheDecodedJpeg_data()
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

void PicturesTest::pictureIsTheDecodedJpeg()
{
    QFETCH(int, art);
    QFETCH(QString, name);
    const QPixmap decoded(drawn(QStringLiteral("pictures/%1.jpg").arg(name)));
    QVERIFY(!decoded.isNull());
    const QPixmap shown = pictures::picture(static_cast<design::Art>(art));
    QCOMPARE(shown.toImage(), decoded.toImage());

    QCOMPARE(pictures::picture(static_cast<design::Art>(art)).cacheKey(), shown.cacheKey());
    const QResource file(QStringLiteral(":/pixels/%1.rgb").arg(name));
    QCOMPARE(file.compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(shown.toImage().constBits(), file.data() + pixelfile::kHeaderSize);
}

void PicturesTest::iconAndCursorAreTheDecodedFiles()
{
    const QIcon decodedIcon(drawn(QStringLiteral("icons/kelvaron.ico")));
    QCOMPARE(pictures::windowIcon().availableSizes(), decodedIcon.availableSizes());
    QCOMPARE(pictures::windowIcon().pixmap(32).toImage(), decodedIcon.pixmap(32).toImage());

    const QPixmap decodedHand(drawn(QStringLiteral("cursors/hand.png")));
    QVERIFY(!decodedHand.isNull());
    QCOMPARE(pictures::handCursor().pixmap().toImage(), decodedHand.toImage());
    QCOMPARE(pictures::handCursor().hotSpot(), QPoint(6, 1));
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
