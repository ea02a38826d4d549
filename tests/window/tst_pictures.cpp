// The pictures, the icon and the cursor the window shows are exactly what
// the image readers make of the files the drawer wrote (the JPEG pictures
// with their artefacts), and the window shows them without decoding any:
// no image reader is loaded to show them.
#include "TestWindow.h"

#include "window/Design.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void noImageReaderIsLoaded();
    void picturesAreTheDecodedJpegs_data();
    void picturesAreTheDecodedJpegs();
    void iconAndCursorAreTheDecodedFiles();
};

namespace {

QString drawn(const QString& file)
{
    return QStringLiteral(KV_ASSETS_DIR "/") + file;
}

// The image format plugins mapped into this process.
QStringList imageReaders()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps can't be read")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/"))
            found << QString::fromLocal8Bit(line.mid(line.indexOf('/')));
    found.removeDuplicates();
    return found;
}

}  // namespace

// Runs first: the other tests load the readers for the files they compare.
void PicturesTest::noImageReaderIsLoaded()
{
    TestWindow t;
    // Every picture control painted, hidden ones too.
    for (const design::Control& row : design::controls())
        if (row.kind == design::Kind::Picture)
            QVERIFY(!t.window().control(row.id)->grab().isNull());
    QVERIFY(!t.window().grab().isNull());
    QVERIFY(!t.window().windowIcon().pixmap(32).isNull());
    const QStringList readers = imageReaders();
    QVERIFY2(readers.isEmpty(), qPrintable(readers.join(QLatin1Char(' '))));
}

void PicturesTest::picturesAreTheDecodedJpegs_data()
{
    QTest::addColumn<QList<int>>("controls");
    QTest::addColumn<QString>("file");
    using C = ControlId;
    auto row = [](const char* file, QList<ControlId> ids) {
        QList<int> controls;
        for (ControlId id : ids)
            controls << int(id);
        QTest::newRow(file) << controls << QString::fromLatin1(file);
    };
    row("background", {C::Image1});
    row("start", {C::imgObr});
    row("logo", {C::imgLogo});
    row("photo", {C::imgJa});
    row("hover",
        {C::imgNajeti_Dem, C::imgNajeti_Plne, C::imgNajeti_tipy, C::imgNajeti_Trainery, C::imgNajeti_Programy,
         C::imgnajeti_recenze, C::imgNajeti_Preview, C::imgNajeti_Navody, C::imgnajeti_Hardware, C::imgnajeti_Story});
    row("selection", {C::imgVybrani1_Dem, C::imgVybrani1_Plne, C::imgVybrani1_Tipy, C::imgVybrani1_Trainery,
                      C::imgvybrani1_Programy, C::imgVybrani1_Recenze, C::imgvybrani1_Preview, C::imgVybrani1_Navody,
                      C::imgVybrani1_Hardware, C::imgVybrani1_Story});
    row("marker", {C::imgVybrani2_Dem, C::imgVybrani2_Plne, C::imgVybrani2_Tipy, C::imgVybrani2_Trainery,
                   C::imgVybrani2_Programy, C::imgvybrani2_Recenze, C::imgVybrani2_Preview, C::imgvybrani2_navody,
                   C::imgVybrani2_Hardware, C::imgVybrani2_Story});
    row("highlight", {C::imgInfo, C::imgkonec, C::imgTarkun, C::imgWWW});
}

// What each picture control paints: the decoded picture at its own size,
// or stretched to the control (the highlights of the two links).
void PicturesTest::picturesAreTheDecodedJpegs()
{
    QFETCH(QList<int>, controls);
    QFETCH(QString, file);
    const QImage decoded(drawn(QStringLiteral("pictures/%1.jpg").arg(file)));
    QVERIFY(!decoded.isNull());

    TestWindow t;
    for (int id : controls) {
        QWidget* control = t.window().control(static_cast<ControlId>(id));
        const QImage shown = control->grab().toImage().convertToFormat(decoded.format());
        const QImage expected = control->size() == decoded.size()
                                    ? decoded
                                    : decoded.scaled(control->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY2(shown == expected, qPrintable(control->objectName()));
    }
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
