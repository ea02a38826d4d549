// Window handles and message delivery.

#include "MessageRecorder.h"

#include "platform/WinMessages.h"

#include <QtTest>

using namespace platform;
using Message = MessageRecorder::Message;

class TestWinMessages : public QObject
{
    Q_OBJECT

private slots:
    void deliversToItsTarget();
    void unknownHandleGivesZero();
};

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
    QCOMPARE(SendMessageA(hb.value(), LB_FINDSTRING, -1, reinterpret_cast<std::intptr_t>(text)), 7);
    QVERIFY(a.messages().isEmpty());
    QCOMPARE(b.messages(), (QList<Message>{{LB_FINDSTRING, -1, reinterpret_cast<std::intptr_t>(text)}}));

    b.setAnswer(-1);
    QCOMPARE(SendMessageA(hb.value(), CB_FINDSTRINGEXACT, 32767, 0), -1);
    QCOMPARE(b.messages().size(), 2);
    QCOMPARE(b.messages().last().wParam, std::intptr_t(32767));
}

void TestWinMessages::unknownHandleGivesZero()
{
    MessageRecorder r(5);
    HWND stale = 0;
    {
        const WindowHandle h(r);
        stale = h.value();
        QCOMPARE(SendMessageA(stale, LB_FINDSTRING, -1, 0), 5);
    }
    QCOMPARE(SendMessageA(stale, LB_FINDSTRING, -1, 0), 0);
    QCOMPARE(SendMessageA(0, LB_FINDSTRING, -1, 0), 0);
    QCOMPARE(SendMessageA(stale + 1, LB_FINDSTRING, -1, 0), 0);

    // A handle is never given out again, so the stale one stays dead.
    const WindowHandle again(r);
    QVERIFY(again.value() != stale);
    QCOMPARE(SendMessageA(stale, LB_FINDSTRING, -1, 0), 0);
    QCOMPARE(r.messages().size(), 1);
}

QTEST_APPLESS_MAIN(TestWinMessages)
#include "tst_winmessages.moc"
