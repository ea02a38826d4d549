#pragma once
#include <QList>
#include <QStringList>

namespace platform {
class ListBox;
}

// The entries of a list box as text, in order.
QStringList entriesOf(const platform::ListBox& list);
// The indexes of its selected entries.
QList<int> selectedRows(const platform::ListBox& list);
