#include "platform/EntryModel.h"
#include "platform/CodePage.h"

#include <algorithm>

#include <QMimeData>
#include <QPointer>

#include <limits>

namespace platform {
namespace {

// Dragged entries, by their place in the list: their text is made only when
// the drop target asks for it, from the bytes the list keeps, and nothing
// of it is kept. A target that takes bytes gets UTF-8 made a block at a
// time, without the whole text decoded first. Once the list has been
// cleared, there is nothing more to give.
class EntryMimeData : public QMimeData {
public:
    EntryMimeData(const EntryModel& model, QList<int> rows)
        : model_(&model)
        , generation_(model.generation())
        , rows_(std::move(rows))
    {
    }

    QStringList formats() const override { return {plainText()}; }
    bool hasFormat(const QString& mimeType) const override { return mimeType == plainText(); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        if (mimeType != plainText() || !model_ || model_->generation() != generation_)
            return QVariant();
        const EntryStore& store = model_->store();
        if (type.id() == QMetaType::QString) {
            QString text;
            for (qsizetype i = 0; i < rows_.size(); ++i)
                text += (i > 0 ? QStringLiteral("\n") : QString()) + store.text(rows_[i]);
            return text;
        }
        constexpr qsizetype kBlock = 64 * 1024;
        QByteArray utf8;
        for (qsizetype i = 0; i < rows_.size(); ++i) {
            if (i > 0)
                utf8 += '\n';
            const QByteArrayView bytes = store.bytes(rows_[i]);
            utf8.reserve(utf8.size() + bytes.size());
            for (qsizetype at = 0; at < bytes.size(); at += kBlock)
                utf8 += fromCodePage(bytes.sliced(at, std::min(kBlock, bytes.size() - at))).toUtf8();
        }
        return utf8;
    }

private:
    static QString plainText() { return QStringLiteral("text/plain"); }

    QPointer<const EntryModel> model_;
    quint64 generation_;
    QList<int> rows_;
};

}  // namespace

EntryModel::EntryModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void EntryModel::clear()
{
    ++generation_;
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

EntryStore& EntryModel::storeInFill()
{
    Q_ASSERT(fillDepth_ > 0);
    return store_;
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
    QList<int> rows;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && index.model() == this)
            rows.append(index.row());
    }
    return rows.isEmpty() ? nullptr : new EntryMimeData(*this, std::move(rows));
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
