#include "search/SearchModule.h"

#include "platform/CodePage.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/WinMessages.h"

#include <QVariant>
#include <QWidget>

#include <limits>
#include <optional>

namespace SearchModule {
namespace {

// The control's window handle, read through its "hWnd" property.
std::optional<platform::HWND> handleOf(const QWidget& control)
{
    const QVariant value = control.property("hWnd");
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    const qulonglong handle = value.toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return platform::HWND(handle);
}

}  // namespace

std::int16_t FindListItem(QWidget& listControl, const QString& searchText, std::int16_t startIndex, bool exactMatch)
{
    // Every step below that fails is skipped; only a send that completes
    // sets the find result, and only a narrowing that fits sets the answer.
    const QString text = searchText;
    QWidget& control = listControl;
    std::int32_t findResult = 0;
    std::int16_t result = 0;

    std::optional<std::uint32_t> message;
    if (qobject_cast<platform::ComboBox*>(&control))
        message = exactMatch ? platform::CB_FINDSTRINGEXACT : platform::CB_FINDSTRING;
    else if (qobject_cast<platform::ListBox*>(&control))
        message = exactMatch ? platform::LB_FINDSTRINGEXACT : platform::LB_FINDSTRING;

    if (message) {
        try {
            const std::optional<platform::HWND> handle = handleOf(control);
            const QByteArray codePageText = handle ? platform::toCodePage(text) : QByteArray();
            if (handle && !codePageText.isNull()) {
                findResult = platform::SendMessageA(*handle, *message, std::int32_t(startIndex),
                                                    reinterpret_cast<std::intptr_t>(codePageText.constData()));
            }
        } catch (...) {
            // Nothing is reported: the find result stays 0.
        }
    }

    if (findResult >= std::numeric_limits<std::int16_t>::min()
        && findResult <= std::numeric_limits<std::int16_t>::max())
        result = static_cast<std::int16_t>(findResult);
    return result;
}

}  // namespace SearchModule
