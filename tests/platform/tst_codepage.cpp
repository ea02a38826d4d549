// The code page conversions and the case folding that the list find uses.

#include "platform/CodePage.h"

#include <QtTest>

using namespace platform;

class TestCodePage : public QObject {
    Q_OBJECT

private slots:
    void toCodePage_data();
    void toCodePage();
    void everyByteIsOneCharacter();
    void tablesAgreeWithQtsCodec();
    void fold_data();
    void fold();
    void foldsLongTextAsEachByte();
};

void TestCodePage::toCodePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // clang-format off
    QTest::newRow("ascii") << QStringLiteral("Doom 2") << QByteArray("Doom 2");
    QTest::newRow("czech") << QStringLiteral("Česká škoda Žluťoučký kůň")
                           << QByteArray("\xC8\x65sk\xE1 \x9Akoda \x8Elu\x9Dou\xE8k\xFD k\xF9\xF2");
    QTest::newRow("polish, slovak") << QStringLiteral("ŁąĽľ") << QByteArray("\xA3\xB9\xBC\xBE");
    QTest::newRow("euro") << QStringLiteral("€") << QByteArray("\x80");
    QTest::newRow("greek -> replacement") << QStringLiteral("aΩb") << QByteArray("a\x1A" "b");
    QTest::newRow("outside BMP -> one replacement") << QStringLiteral("a\U0001F600b") << QByteArray("a\x1A" "b");
    QTest::newRow("zero-width space -> replacement") << QStringLiteral("a\u200Bb") << QByteArray("a\x1A" "b");
    QTest::newRow("lone high surrogate -> replacement") << QStringLiteral("a") + QChar(0xD83D) << QByteArray("a\x1A");
    QTest::newRow("lone low surrogate -> replacement") << QChar(0xDE00) + QStringLiteral("b") << QByteArray("\x1A" "b");
    QTest::newRow("empty") << QString() << QByteArray("");
    // clang-format on
}

void TestCodePage::toCodePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    const QByteArray converted = platform::toCodePage(text);
    QCOMPARE(converted, bytes);
    QVERIFY(!converted.isNull());
    QCOMPARE(converted.constData()[converted.size()], '\0');
}

// Every byte decodes to exactly one character, so entry text never loses or
// gains characters; every byte that has a character encodes back to itself.
void TestCodePage::everyByteIsOneCharacter()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);

    const QString text = fromCodePage(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0x00), QChar(0x0000));
    QCOMPARE(text.at(0x1A), QChar(0x001A));
    QCOMPARE(text.at(0x8A), QChar(u'Š'));
    QCOMPARE(text.at(0x9A), QChar(u'š'));
    QCOMPARE(text.at(0xC8), QChar(u'Č'));
    QCOMPARE(text.at(0xE8), QChar(u'č'));
    QCOMPARE(text.at(0xF9), QChar(u'ů'));
    for (int b = 0; b < 256; ++b) {
        if (text.at(b) == QChar(0xFFFD))
            continue;
        QCOMPARE(platform::toCodePage(QStringView(text).mid(b, 1)), all.mid(b, 1));
    }
}

// The tables are made from Qt's codec when the program is built; here they
// are held against the codec as it answers now, for every byte and for
// every character of the Basic Multilingual Plane.
void TestCodePage::tablesAgreeWithQtsCodec()
{
    QStringDecoder decoder("windows-1250", QStringDecoder::Flag::Stateless);
    QStringEncoder encoder("windows-1250", QStringEncoder::Flag::Stateless);
    QVERIFY(decoder.isValid() && encoder.isValid());
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
        const bool one = decoded.size() == 1 && !decoded.at(0).isSurrogate();
        QCOMPARE(fromCodePage(QByteArrayView(&byte, 1)), one ? decoded : QString(QChar(0xFFFD)));
    }
    for (char32_t c = 0; c < 0x10000; ++c) {
        const QChar ch{char16_t(c)};
        if (ch.isSurrogate())
            continue;
        const QByteArray encoded = encoder.encode(QStringView(&ch, 1));
        const QByteArray expected = encoded.size() == 1 ? encoded : QByteArray("\x1A");
        if (platform::toCodePage(QStringView(&ch, 1)) != expected)
            QFAIL(qPrintable(QStringLiteral("U+%1: the codec gives %2, the table %3")
                                 .arg(uint(c), 4, 16, QLatin1Char('0'))
                                 .arg(QString::fromLatin1(encoded.toHex(' ')),
                                      QString::fromLatin1(platform::toCodePage(QStringView(&ch, 1)).toHex(' ')))));
    }
}

void TestCodePage::fold_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");

    QTest::newRow("ascii") << QStringLiteral("ABCXYZ") << QStringLiteral("abcxyz");
    QTest::newRow("czech") << QStringLiteral("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ") << QStringLiteral("áčďéěíňóřšťúůýž");
    QTest::newRow("polish") << QStringLiteral("ĄĆĘŁŃŚŹŻ") << QStringLiteral("ąćęłńśźż");
    QTest::newRow("slovak, hungarian") << QStringLiteral("ĽĹŔÔÄŐŰÖÜ") << QStringLiteral("ľĺŕôäőűöü");
    QTest::newRow("not letters") << QStringLiteral("0@[`{~ §°") << QStringLiteral("0@[`{~ §°");
    QTest::newRow("lower stays") << QStringLiteral("ßµ") << QStringLiteral("ßµ");
}

void TestCodePage::fold()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);

    const QByteArray lowerBytes = platform::toCodePage(lower);
    QCOMPARE(foldedCodePage(platform::toCodePage(upper)), lowerBytes);
    QCOMPARE(foldedCodePage(lowerBytes), lowerBytes);
}

// Long runs of text fold several bytes at a time; the result must be the
// same as folding each byte on its own, at every alignment and next to
// every byte value.
void TestCodePage::foldsLongTextAsEachByte()
{
    QByteArray text;
    for (int b = 0; b < 256; ++b)
        text += QByteArray("Ab@[`{Zz") + char(b) + "MNOPQRSTUVWXYZ";
    for (int offset = 0; offset < 8; ++offset) {
        const QByteArrayView part = QByteArrayView(text).sliced(offset);
        QByteArray oneByOne;
        for (char c : part)
            oneByOne += foldedCodePage(QByteArrayView(&c, 1));
        QCOMPARE(foldedCodePage(part), oneByOne);
    }
}

QTEST_APPLESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
