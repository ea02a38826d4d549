#pragma once

// Window handles and find messages for the program's list controls.
//
// A list control that answers messages implements MessageTarget and holds a
// WindowHandle, which registers it under a fresh handle for the control's
// lifetime. SendMessageA looks the handle up and calls the target at once, on
// the calling thread. All of this is used from the GUI thread only.

#include <QByteArrayView>
#include <QtGlobal>

#include <cstdint>
#include <optional>

namespace platform {

using HWND = quintptr;

// Find messages of a list box and of a combo box. The first parameter is the
// start index, the second the address of a zero-terminated code-page text.
inline constexpr std::uint32_t CB_FINDSTRING = 332;
inline constexpr std::uint32_t CB_FINDSTRINGEXACT = 344;
inline constexpr std::uint32_t LB_FINDSTRING = 399;
inline constexpr std::uint32_t LB_FINDSTRINGEXACT = 418;

// The answer "no such entry" or "message not understood".
inline constexpr std::int32_t LB_ERR = -1;
inline constexpr std::int32_t CB_ERR = -1;

// What a find message asks for, read from its two parameters: the start
// index (the first parameter, a signed 32-bit number, so -1 stays -1) and
// the zero-terminated code-page text at the address the second one holds,
// without its terminating zero. No text where that address is null.
struct FindRequest {
    std::int32_t start = -1;
    std::optional<QByteArrayView> text;
};
FindRequest findRequestOf(std::intptr_t wParam, std::intptr_t lParam);

class MessageTarget {
public:
    virtual std::intptr_t windowProc(std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam) = 0;

protected:
    ~MessageTarget() = default;
};

// The handle of one message target; registered on construction, gone on
// destruction. Handles are never given out twice, so a stale handle stays
// unknown.
class WindowHandle {
public:
    explicit WindowHandle(MessageTarget& target);
    ~WindowHandle();
    WindowHandle(const WindowHandle&) = delete;
    WindowHandle& operator=(const WindowHandle&) = delete;

    HWND value() const { return value_; }

private:
    HWND value_;
};

// Delivers the message to the target registered under `hWnd` and returns its
// answer, narrowed to 32 bits. Returns 0 when no target has that handle (the
// message can't be sent).
std::int32_t SendMessageA(HWND hWnd, std::uint32_t msg, std::int32_t wParam, std::intptr_t lParam);

}  // namespace platform
