#include "platform/EntryStore.h"

#include "platform/CodePage.h"

#include <cstring>

namespace platform {

EntryStore::EntryStore()
    : ends_{0}
{
}

void EntryStore::clear()
{
    bytes_.clear();
    folded_.clear();
    ends_.assign(1, 0);
}

void EntryStore::reserve(qsizetype entries, qsizetype bytes)
{
    ends_.reserve(size_t(entries) + 1);
    bytes_.reserve(size_t(bytes));
    folded_.reserve(size_t(bytes));
}

void EntryStore::append(QByteArrayView codePageBytes)
{
    const size_t at = bytes_.size();
    const auto size = size_t(codePageBytes.size());
    bytes_.append(codePageBytes.data(), size);
    folded_.append(codePageBytes.data(), size);
    foldCodePage(codePageBytes, folded_.data() + at);
    ends_.push_back(qsizetype(bytes_.size()));
}

QByteArrayView EntryStore::bytes(qsizetype i) const
{
    if (i < 0 || i >= count())
        return QByteArrayView();
    return QByteArrayView(bytes_.data() + ends_[i], ends_[i + 1] - ends_[i]);
}

QString EntryStore::text(qsizetype i) const
{
    return fromCodePage(bytes(i));
}

qsizetype EntryStore::find(QByteArrayView text, qsizetype start, Match match) const
{
    const qsizetype n = count();
    if (n == 0)
        return -1;
    if (start < 0 || start >= n)
        start = -1;

    const QByteArray key = foldedCodePage(text);
    const char* keyData = key.constData();
    const qsizetype keySize = key.size();
    const char* folded = folded_.data();
    const qsizetype* ends = ends_.data();
    const bool whole = match == Match::Whole;

    auto matches = [&](qsizetype i) {
        const qsizetype size = ends[i + 1] - ends[i];
        if (whole ? size != keySize : size < keySize)
            return false;
        return keySize == 0 || std::memcmp(folded + ends[i], keyData, size_t(keySize)) == 0;
    };

    for (qsizetype i = start + 1; i < n; ++i) {
        if (matches(i))
            return i;
    }
    for (qsizetype i = 0; i <= start; ++i) {
        if (matches(i))
            return i;
    }
    return -1;
}

std::intptr_t answerFindMessage(const EntryStore& store, std::intptr_t wParam, std::intptr_t lParam,
                                EntryStore::Match match)
{
    const auto* text = reinterpret_cast<const char*>(lParam);
    if (!text)
        return -1;
    const auto start = static_cast<std::int32_t>(wParam);
    return store.find(QByteArrayView(text, qsizetype(std::strlen(text))), start, match);
}

}  // namespace platform
