// Window handles and message delivery.

#include "platform/WinMessages.h"

#include <QtTest>


using namespace platform;

namespace {

struct Recorder : MessageTarget
{
    std::uint32_t msg = 0;
    std::intptr_t wParam = 0;
    std::intptr_t lParam = 0;
    int calls = 0;
    std::intptr_t answer = 0;

    std::intptr_t windowProc(std::uint32_t m, std::intptr_t w, std::intptr_t l) override
    {
        msg = m;
        wParam = w;
        lParam = l;
        ++calls;
        return answer;
    }
};

}  // namespace

class TestWinMessages : public QObject
{
    Q_OBJECT

private slots:
    void deliversToItsTarget();
    void unknownHandleGivesZero();
};

void TestWinMessages::deliversToItsTarget()
{
    Recorder a;
    Recorder b;
    const WindowHandle ha(a);
    const WindowHandle hb(b);
    QVERIFY(ha.value() != 0);
    QVERIFY(ha.value() != hb.value());

    const char text[] = "abc";
    b.answer = 7;
    QCOMPARE(SendMessageA(hb.value(), LB_FINDSTRING, -1, reinterpret_cast<std::intptr_t>(text)), 7);
    QCOMPARE(a.calls, 0);
    QCOMPARE(b.calls, 1);
    QCOMPARE(b.msg, LB_FINDSTRING);
    QCOMPARE(b.wParam, std::intptr_t(-1));
    QCOMPARE(b.lParam, reinterpret_cast<std::intptr_t>(text));

    b.answer = -1;
    QCOMPARE(SendMessageA(hb.value(), CB_FINDSTRINGEXACT, 32767, 0), -1);
    QCOMPARE(b.wParam, std::intptr_t(32767));
}

void TestWinMessages::unknownHandleGivesZero()
{
    Recorder r;
    r.answer = 5;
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
    QCOMPARE(r.calls, 1);
}

QTEST_APPLESS_MAIN(TestWinMessages)
#include "tst_winmessages.moc"
