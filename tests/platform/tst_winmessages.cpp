// Window handles, message delivery and what a find message asks for.

#include "MessageRecorder.h"

#include "platform/WinMessages.h"

#include <QtTest>

#include <optional>

using namespace platform;
using Message = MessageRecorder::Message;

class TestWinMessages : public QObject {
    Q_OBJECT

private slots:
    void deliversToItsTarget();
    void unknownHandleGivesZero();
    void readsAFindRequest_data();
    void readsAFindRequest();
};

// Two recorders each get a handle of their own. A message reaches only the window whose handle it
// was sent to, and the call returns the answer set on that window.
void TestWinMessages::deliversToItsTarget()
{
    MessageRecorder a;
    MessageRecorder b;
    const WindowHandle ha(a);
    const WindowHandle hb(b);
    QVERIFY(ha.value() != 0);
    QVERIFY(ha.value() != hb.value());

    const char text[] = "abc";
    b.setAnswer(7);
    // The text travels as its address in an integer parameter, and the recorded lParam is that
    // same address.
    QCOMPARE(SendMessageA(hb.value(), LB_FINDSTRING, -1, reinterpret_cast<std::intptr_t>(text)), 7);
    QVERIFY(a.messages().isEmpty());
    QCOMPARE(b.messages(), (QList<Message>{{LB_FINDSTRING, -1, reinterpret_cast<std::intptr_t>(text)}}));

    b.setAnswer(-1);
    QCOMPARE(SendMessageA(hb.value(), CB_FINDSTRINGEXACT, 32767, 0), -1);
    // Messages are kept in order, so the second one is last, with its wParam of 32767 unchanged.
    QCOMPARE(b.messages().size(), 2);
    QCOMPARE(b.messages().last().wParam, std::intptr_t(32767));
}

void TestWinMessages::unknownHandleGivesZero()
{
    MessageRecorder r(5);
    // The handle lives only in the block below. Once the block ends, the value kept here names no
    // window.
    HWND stale = 0;
    {
        const WindowHandle h(r);
        stale = h.value();
        QCOMPARE(SendMessageA(stale, LB_FINDSTRING, -1, 0), 5);
    }
    QCOMPARE(SendMessageA(stale, LB_FINDSTRING, -1, 0), 0);
    // Zero, and the value one past the dead handle, find no window either, so both calls give 0.
    QCOMPARE(SendMessageA(0, LB_FINDSTRING, -1, 0), 0);
    QCOMPARE(SendMessageA(stale + 1, LB_FINDSTRING, -1, 0), 0);

    // A handle is never given out again, so the stale one stays dead.
    const WindowHandle again(r);
    QVERIFY(again.value() != stale);
    QCOMPARE(SendMessageA(stale, LB_FINDSTRING, -1, 0), 0);
    // Of all these calls, only the one made while the handle lived reached the recorder.
    QCOMPARE(r.messages().size(), 1);
}

void TestWinMessages::readsAFindRequest_data()
{
    QTest::addColumn<std::intptr_t>("wParam");
    QTest::addColumn<QByteArray>("text");  // null: the address 0
    QTest::addColumn<int>("start");
    QTest::addColumn<QByteArray>("read");

    QTest::newRow("-1, a text") << std::intptr_t(-1) << QByteArray("Doom") << -1 << QByteArray("Doom");
    QTest::newRow("a start index") << std::intptr_t(32767) << QByteArray("\xC8\x65sk\xE1") << 32767
                                   << QByteArray("\xC8\x65sk\xE1");
    // Only the low 32 bits of the first parameter count, signed.
    QTest::newRow("-1 as 32 bits") << std::intptr_t(0xFFFFFFFFLL) << QByteArray("a") << -1 << QByteArray("a");
    QTest::newRow("empty text") << std::intptr_t(0) << QByteArray("") << 0 << QByteArray("");
    // The text ends at its first zero byte.
    QTest::newRow("text with a zero byte") << std::intptr_t(2) << QByteArray("ab\0cd", 5) << 2 << QByteArray("ab");
    QTest::newRow("no text") << std::intptr_t(-1) << QByteArray() << -1 << QByteArray();
}

void TestWinMessages::readsAFindRequest()
{
    QFETCH(std::intptr_t, wParam);
    QFETCH(QByteArray, text);
    QFETCH(int, start);
    QFETCH(QByteArray, read);

    // A null QByteArray row sends the address 0, which the request must report as no text at all,
    // unlike the row "empty text".
    const std::intptr_t lParam = text.isNull() ? 0 : reinterpret_cast<std::intptr_t>(text.constData());
    const FindRequest request = findRequestOf(wParam, lParam);
    QCOMPARE(request.start, start);
    QCOMPARE(request.text.has_value(), !text.isNull());
    if (request.text) {
        QCOMPARE(request.text->toByteArray(), read);
        // The text is read in place, pointing at the caller's bytes, and its length stops at the
        // first zero byte.
        QVERIFY(request.text->data() == text.constData());
    }
}

QTEST_APPLESS_MAIN(TestWinMessages)
#include "tst_winmessages.moc"
