#include "platform/ComboBox.h"

#include "platform/CodePage.h"

namespace platform {

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
    , model_(new EntryModel(this))
    , handle_(*this)
{
    setModel(model_);
    setEditable(false);
}

ComboBox::~ComboBox() = default;

void ComboBox::clear()
{
    model_->clear();
}

void ComboBox::addItem(QByteArrayView codePageBytes)
{
    model_->append(codePageBytes);
}

void ComboBox::addItem(const QString& text)
{
    model_->append(toCodePage(text));
}

int ComboBox::listCount() const
{
    return model_->rowCount();
}

QString ComboBox::list(int index) const
{
    return model_->store().text(index);
}

void ComboBox::beginFill()
{
    model_->beginFill();
}

void ComboBox::endFill()
{
    model_->endFill();
}

std::intptr_t ComboBox::windowProc(std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam)
{
    switch (msg) {
    case CB_FINDSTRING:
        return answerFindMessage(model_->store(), wParam, lParam, EntryStore::Match::Prefix);
    case CB_FINDSTRINGEXACT:
        return answerFindMessage(model_->store(), wParam, lParam, EntryStore::Match::Whole);
    default:
        return CB_ERR;
    }
}

}  // namespace platform
