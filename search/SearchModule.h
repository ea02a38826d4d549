#pragma once

// The list search: finds an entry of a list box or combo box by the list
// control's own find messages.

#include <QString>

#include <cstdint>

class QWidget;

namespace SearchModule {

// The index of the first entry of `listControl` after `startIndex` (going
// round to the top and back up to `startIndex` itself) that begins with
// `searchText` (exactMatch false) or equals it (exactMatch true), ignoring
// case; -1 when none does. Gives 0 for a control that is neither a combo
// box nor a list box, for a step that fails, and for an entry found beyond
// index 32767. Changes neither the control nor the caller's text.
std::int16_t FindListItem(QWidget& listControl, const QString& searchText, std::int16_t startIndex, bool exactMatch);

}  // namespace SearchModule
