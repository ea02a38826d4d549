#include "platform/WinMessages.h"

#include <QHash>

#include <cstring>

namespace platform {

namespace {

struct Registry {
    QHash<HWND, MessageTarget*> targets;
    HWND lastHandle = 0;
};

// Never destroyed, so a handle that dies late at exit still finds it.
Registry& registry()
{
    static Registry* r = new Registry;
    return *r;
}

}  // namespace

FindRequest findRequestOf(std::intptr_t wParam, std::intptr_t lParam)
{
    FindRequest request;
    request.start = static_cast<std::int32_t>(wParam);
    if (const auto* text = reinterpret_cast<const char*>(lParam))
        request.text = QByteArrayView(text, qsizetype(std::strlen(text)));
    return request;
}

WindowHandle::WindowHandle(MessageTarget& target)
{
    Registry& r = registry();
    // Steps of 4 keep handles looking like the aligned values they stand in for.
    r.lastHandle += 4;
    value_ = r.lastHandle;
    r.targets.insert(value_, &target);
}

WindowHandle::~WindowHandle()
{
    registry().targets.remove(value_);
}

std::int32_t SendMessageA(HWND hWnd, std::uint32_t msg, std::int32_t wParam, std::intptr_t lParam)
{
    MessageTarget* target = registry().targets.value(hWnd, nullptr);
    if (!target)
        return 0;
    // The start index travels sign-extended, so -1 stays -1.
    return static_cast<std::int32_t>(target->windowProc(msg, std::intptr_t(wParam), lParam));
}

}  // namespace platform
