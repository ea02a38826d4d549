#include "platform/ListBox.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyledItemDelegate>

namespace platform {
namespace {

// Every row has the same height, from the font.
int rowHeight(const QFontMetrics& font)
{
    return font.height() + 2;
}

// Draws an entry as a list box does: its text on one line from the left
// edge, cut off at the right edge, on the highlight colour when selected,
// with the focus frame around the current entry. One text layout a row
// keeps painting a freshly loaded list cheap.
class EntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool enabled = option.state & QStyle::State_Enabled;
        const bool active = option.state & QStyle::State_Active;
        const QPalette::ColorGroup group =
            !enabled ? QPalette::Disabled : (active ? QPalette::Active : QPalette::Inactive);
        const bool selected = option.state & QStyle::State_Selected;

        painter->save();
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        painter->setFont(option.font);
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(kTextMargin, 0, -kTextMargin, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data().toString());
        painter->restore();

        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
            const QWidget* widget = option.widget;
            QStyle* style = widget ? widget->style() : nullptr;
            if (style)
                style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
    }

    // The width plays no part, since rows span the list and the list never
    // scrolls sideways.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return QSize(1, rowHeight(option.fontMetrics));
    }

private:
    static constexpr int kTextMargin = 2;
};

}  // namespace

ListBox::ListBox(QWidget* parent)
    : QListView(parent)
    , ListControl(*this, {LB_FINDSTRING, LB_FINDSTRINGEXACT, LB_ERR})
{
    setModel(&entryModel());
    setItemDelegate(new EntryDelegate(this));
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setAcceptDrops(false);

    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    setFont(f);
    fitGridToFont();
}

ListBox::~ListBox() = default;

int ListBox::listIndex() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

bool ListBox::setListIndex(int index)
{
    if (index == -1) {
        selectionModel()->clear();
        return true;
    }
    if (index < 0 || index >= listCount())
        return false;
    const QModelIndex item = entries().index(index, 0);
    selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    scrollTo(item);
    return true;
}

bool ListBox::selected(int index) const
{
    if (index < 0 || index >= listCount())
        return false;
    return selectionModel()->isSelected(entries().index(index, 0));
}

bool ListBox::setSelected(int index, bool on)
{
    if (index < 0 || index >= listCount())
        return false;
    if (on)
        return setListIndex(index);
    selectionModel()->select(entries().index(index, 0), QItemSelectionModel::Deselect);
    return true;
}

void ListBox::reset()
{
    QListView::reset();
    scrollToTop();
    // Qt would lay the rows out from a timer, after the frame that the
    // change that filled the list is painted in: that frame would show the
    // list without its rows, and the next one with them. A list that is
    // not shown is laid out when it shows.
    if (isVisible())
        executeDelayedItemsLayout();
}

// Rows laid out on a grid of their own size: the same places as without
// one, but the view then takes the rows' size from the grid instead of
// asking for every row's, which a list of tens of thousands of entries
// notices on every load.
void ListBox::fitGridToFont()
{
    setGridSize(QSize(1, rowHeight(fontMetrics())));
}

void ListBox::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitGridToFont();
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    // Taking the focus makes no entry current: a list without a current
    // entry keeps none until the user or the program picks one.
    const bool hadCurrent = currentIndex().isValid();
    QListView::focusInEvent(event);
    if (!hadCurrent && currentIndex().isValid())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

}  // namespace platform
