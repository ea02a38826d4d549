#include "window/Kelvaron.h"

#include "platform/ListBox.h"
#include "search/SearchModule.h"
#include "window/Label.h"
#include "window/TextBox.h"

#include <QRadioButton>

// Every change of the search text makes the first entry that begins with it
// current and selected, or leaves no entry current. A failing step leaves
// the index 0 and the steps that can't be done are skipped.
void Kelvaron::txthledat_Change()
{
    const std::int16_t index =
        SearchModule::FindListItem(*lstSeznam_, txthledat_->text(), -1, optSearchType_[0]->isChecked());
    lstSeznam_->setListIndex(index);
    if (index >= 0)
        lstSeznam_->setSelected(index, true);
}

// Up and Down step through the list while the caret stays in the box. Down
// stops at the entry before the count shown under the list.
void Kelvaron::txthledat_KeyDown(std::int16_t& keyCode, std::int16_t& shift)
{
    Q_UNUSED(shift);
    if (keyCode == TextBox::vbKeyUp) {
        if (lstSeznam_->listIndex() >= 0)
            lstSeznam_->setListIndex(lstSeznam_->listIndex() - 1);
    }
    if (keyCode == TextBox::vbKeyDown) {
        const double last = label(ControlId::lblKolik)->caption().toDouble() - 1;
        if (double(lstSeznam_->listIndex()) != last)
            lstSeznam_->setListIndex(lstSeznam_->listIndex() + 1);
    }
}
