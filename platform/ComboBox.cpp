/*
 * Shows the list control's entry model in a non-editable Qt combo box that answers the combo box
 * find messages.
 */
#include "platform/ComboBox.h"

namespace platform {

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
    , ListControl(*this, {CB_FINDSTRING, CB_FINDSTRINGEXACT, CB_ERR})
{
    setModel(&entryModel());
    setEditable(false);
}

ComboBox::~ComboBox() = default;

}  // namespace platform
