#pragma once

// A delegate put in front of a view's own delegate: every call goes on to
// that one, and each row painted is told to a callback first. The click
// benchmark installs it the same way on the program's list and on the plain
// Qt program's, to know in which frame the list's rows were painted. The
// lists are not edited, so the editor calls are not passed on.

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QPointer>

#include <functional>

namespace bench {

class RowCountingDelegate : public QAbstractItemDelegate {
public:
    using RowPainted = std::function<void(const QModelIndex&)>;

    // Takes the view's present delegate as the one to pass calls on to and
    // puts itself in its place; the view keeps owning its own delegate.
    RowCountingDelegate(QAbstractItemView& view, RowPainted rowPainted)
        : QAbstractItemDelegate(&view)
        , inner_(view.itemDelegate())
        , rowPainted_(std::move(rowPainted))
    {
        view.setItemDelegate(this);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        rowPainted_(index);
        inner_->paint(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return inner_->sizeHint(option, index);
    }
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        return inner_->editorEvent(event, model, option, index);
    }
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        return inner_->helpEvent(event, view, option, index);
    }

private:
    QPointer<QAbstractItemDelegate> inner_;
    RowPainted rowPainted_;
};

}  // namespace bench
