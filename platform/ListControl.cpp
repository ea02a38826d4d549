/*
 * Gives the list box and combo box their shared entry handling: each call goes to the EntryModel
 * made as a child of the widget, and find messages are answered by searching its EntryStore.
 */
#include "platform/ListControl.h"

#include "platform/CodePage.h"

#include <QWidget>

namespace platform {

ListControl::ListControl(QWidget& widget, FindMessages messages)
    : model_(new EntryModel(&widget))
    , handle_(*this)
    , messages_(messages)
{
}

ListControl::~ListControl() = default;

void ListControl::clear()
{
    model_->clear();
}

void ListControl::addItem(QByteArrayView codePageBytes)
{
    model_->append(codePageBytes);
}

void ListControl::addItem(const QString& text)
{
    model_->append(toCodePage(text));
}

int ListControl::listCount() const
{
    return model_->rowCount();
}

QString ListControl::list(int index) const
{
    return model_->store().text(index);
}

std::intptr_t ListControl::windowProc(std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam)
{
    if (msg != messages_.prefix && msg != messages_.whole)
        return messages_.error;
    const FindRequest request = findRequestOf(wParam, lParam);
    // When findRequestOf gives no text, the control's error answer is returned, as for an unknown
    // message.
    if (!request.text)
        return messages_.error;
    // Only the whole-entry message asks for an exact match; the prefix one finds the first entry
    // beginning with the text.
    return model_->store().find(*request.text, request.start,
                                msg == messages_.whole ? EntryStore::Match::Whole : EntryStore::Match::Prefix);
}

}  // namespace platform
