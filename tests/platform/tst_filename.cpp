// File names as bytes and back, and the program's folder found from them.

#include "platform/AppPath.h"
#include "platform/FileName.h"

#include <QtTest>

#include <random>

using namespace platform;

// Each slot runs on its own, and a _data slot fills the rows that QFETCH reads in the slot of the
// same name.
class TestFileName : public QObject {
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void everyByteSequenceComesBack();
    void folderOfTheExecutable_data();
    void folderOfTheExecutable();
};

void TestFileName::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");

    // A byte that is no part of valid UTF-8 stands in the name as the lone code unit 0xDC00 plus
    // that byte, so 0xE1 becomes U+DCE1. The rows below expect each byte of a bad sequence to be
    // escaped on its own.
    const auto escaped = [](std::initializer_list<char16_t> bytes) {
        QString s;
        for (char16_t b : bytes)
            s += QChar(char16_t(0xDC00 + b));
        return s;
    };
    QTest::newRow("ASCII") << QByteArray("/opt/kv/Data") << QStringLiteral("/opt/kv/Data");
    QTest::newRow("Czech in UTF-8") << QByteArray("/home/jan/Hry a Databáze")
                                    << QStringLiteral("/home/jan/Hry a Databáze");
    QTest::newRow("outside the BMP") << QByteArray("/x/\xF0\x9F\x98\x80") << QStringLiteral("/x/\U0001F600");
    QTest::newRow("code page 1250 bytes") << QByteArray("/mnt/Datab\xE1ze") << "/mnt/Datab" + escaped({0xE1}) + "ze";
    QTest::newRow("a sequence cut short") << QByteArray("a\xC4") << "a" + escaped({0xC4});
    QTest::newRow("an overlong slash") << QByteArray("\xC0\xAF") << escaped({0xC0, 0xAF});
    QTest::newRow("an encoded surrogate") << QByteArray("\xED\xA0\x80") << escaped({0xED, 0xA0, 0x80});
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << escaped({0xF4, 0x90, 0x80, 0x80});
    QTest::newRow("a stray continuation byte") << QByteArray("\x80/") << escaped({0x80}) + "/";
}

void TestFileName::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    // Each row is checked both ways: the bytes decode to the name, and the name encodes back to
    // the very same bytes, escapes included.
    QCOMPARE(decodeFileName(bytes), name);
    QCOMPARE(encodeFileName(name), bytes);
}

// Whatever the bytes, decoding and encoding gives them back.
void TestFileName::everyByteSequenceComesBack()
{
    // A fixed seed makes every run test the same 50,000 sequences, so a failure can be repeated.
    std::mt19937 random(1250);
    // Mostly bytes that begin or continue UTF-8 sequences, so that nearly
    // valid sequences come often.
    const char pool[] = "a/\x80\x8F\x90\x9F\xA0\xBF\xC0\xC1\xC2\xDF\xE0\xE1\xEC\xED\xEE\xEF\xF0\xF1\xF3\xF4\xF5\xFF";
    // sizeof counts the array's closing zero byte, so the last index to pick is sizeof - 2 and
    // that zero is never drawn.
    std::uniform_int_distribution<int> pick(0, int(sizeof pool) - 2);
    // The range starts at 0, so the empty sequence is drawn too.
    std::uniform_int_distribution<int> length(0, 12);
    for (int i = 0; i < 50000; ++i) {
        QByteArray bytes;
        for (int n = length(random); n > 0; --n)
            bytes += pool[pick(random)];
        QCOMPARE(encodeFileName(decodeFileName(bytes)), bytes);
    }
}

void TestFileName::folderOfTheExecutable_data()
{
    QTest::addColumn<QByteArray>("executable");
    QTest::addColumn<QByteArray>("folder");
    QTest::newRow("a folder") << QByteArray("/opt/kv/kvdatabaze") << QByteArray("/opt/kv");
    QTest::newRow("the root folder") << QByteArray("/kvdatabaze") << QByteArray("/");
    QTest::newRow("a name that is no UTF-8")
        << QByteArray("/mnt/star\xE9 hry/kvdatabaze") << QByteArray("/mnt/star\xE9 hry");
    QTest::newRow("a relative path") << QByteArray("kvdatabaze") << QByteArray();
    QTest::newRow("nothing") << QByteArray() << QByteArray();
}

void TestFileName::folderOfTheExecutable()
{
    QFETCH(QByteArray, executable);
    QFETCH(QByteArray, folder);
    // The path comes in as bytes and the folder goes out as a QString. Encoding it again lets the
    // row compare byte for byte, which the row whose name is not UTF-8 needs.
    const QString found = folderOfExecutable(executable);
    // Rows with an empty folder expect an empty result, and the others expect a non-empty one.
    QCOMPARE(found.isEmpty(), folder.isEmpty());
    QCOMPARE(encodeFileName(found), folder);

    // This test program's own folder, as the system gives it.
    QCOMPARE(appPath(), QCoreApplication::applicationDirPath());
}

QTEST_MAIN(TestFileName)
#include "tst_filename.moc"
