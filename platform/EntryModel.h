#pragma once

// A one-column list model over an EntryStore, for the list box and the
// combo box. Rows are decoded only when a view asks for them, so a list of
// tens of thousands of entries costs nothing until it is painted.
//
// Entries can be dragged out as plain text; the model takes no drops and
// cannot be edited.

#include "platform/EntryStore.h"

#include <QAbstractListModel>

namespace platform {

class EntryModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit EntryModel(QObject* parent = nullptr);

    // How many characters of an entry the view is given to draw: far more
    // than the widest list can show.
    static constexpr qsizetype kShownCharacters = 1024;

    const EntryStore& store() const { return store_; }

    void clear();
    void append(QByteArrayView codePageBytes);

    // Between beginFill() and endFill() entries are added without a row
    // notification each; endFill() resets the model once. Fills may nest.
    // While a fill runs, the store may also be written directly.
    void beginFill();
    void endFill();
    EntryStore& storeInFill();

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&) const override;

    // Counts the clears: an index of one generation means nothing in the next.
    quint64 generation() const { return generation_; }

private:
    EntryStore store_;
    int fillDepth_ = 0;
    quint64 generation_ = 0;
};

}  // namespace platform
