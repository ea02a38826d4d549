/*
 * Both helpers walk the list box's entries by index, one copying each entry's text, the other
 * keeping the selected indexes.
 */
#include "ListEntries.h"

#include "platform/ListBox.h"

QStringList entriesOf(const platform::ListBox& list)
{
    QStringList entries;
    for (int i = 0; i < list.listCount(); ++i)
        entries << list.list(i);
    return entries;
}

QList<int> selectedRows(const platform::ListBox& list)
{
    QList<int> rows;
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i))
            rows << i;
    return rows;
}
