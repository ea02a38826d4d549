#include "platform/EntryModel.h"
#include "platform/CodePage.h"

#include <algorithm>

#include <QMimeData>

#include <limits>

namespace platform {

EntryModel::EntryModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void EntryModel::clear()
{
    if (fillDepth_ > 0) {
        store_.clear();
        return;
    }
    beginResetModel();
    store_.clear();
    endResetModel();
}

void EntryModel::append(QByteArrayView codePageBytes)
{
    if (fillDepth_ > 0) {
        store_.append(codePageBytes);
        return;
    }
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    store_.append(codePageBytes);
    endInsertRows();
}

void EntryModel::beginFill()
{
    if (fillDepth_++ == 0)
        beginResetModel();
}

void EntryModel::endFill()
{
    if (fillDepth_ > 0 && --fillDepth_ == 0)
        endResetModel();
}

// The view asks for an index of every row when it lays the list out, so
// this is kept to a bounds check.
QModelIndex EntryModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || row >= store_.count() || column != 0 || parent.isValid())
        return QModelIndex();
    return createIndex(row, 0);
}

int EntryModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    const qsizetype n = store_.count();
    return n > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(n);
}

QVariant EntryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= store_.count())
        return QVariant();
    if (role == Qt::DisplayRole) {
        // The list never scrolls sideways, so no more of an entry can show
        // than fits its width; laying out the rest of a line of megabytes
        // on every paint would hold the window for seconds.
        const QByteArrayView bytes = store_.bytes(index.row());
        return fromCodePage(bytes.first(std::min<qsizetype>(bytes.size(), kShownCharacters)));
    }
    return QVariant();
}

Qt::ItemFlags EntryModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

QStringList EntryModel::mimeTypes() const
{
    return {QStringLiteral("text/plain")};
}

QMimeData* EntryModel::mimeData(const QModelIndexList& indexes) const
{
    QStringList texts;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && index.model() == this)
            texts.append(store_.text(index.row()));
    }
    if (texts.isEmpty())
        return nullptr;
    auto* mime = new QMimeData;
    mime->setText(texts.join(QLatin1Char('\n')));
    return mime;
}

Qt::DropActions EntryModel::supportedDragActions() const
{
    return Qt::CopyAction;
}

Qt::DropActions EntryModel::supportedDropActions() const
{
    return Qt::IgnoreAction;
}

bool EntryModel::canDropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&) const
{
    return false;
}

}  // namespace platform
