#include "platform/SequentialFile.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace platform {

namespace {

// Why the file at `path` could not be opened, in words; `fallback` is the
// system's own account, for causes without words of their own here.
QString causeOf(const QString& path, const QString& fallback)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("je to složka, ne soubor");
    if (info.exists() && !info.isFile())
        return QStringLiteral("není to obyčejný soubor");
    if (!info.exists() && info.isSymLink())
        return QStringLiteral("odkaz nikam nevede (jeho cíl chybí nebo odkazy tvoří kruh)");
    if (!info.exists()) {
        const QFileInfo folder(info.absolutePath());
        if (!folder.isDir())
            return QStringLiteral("složka „%1“ neexistuje").arg(QDir::toNativeSeparators(folder.filePath()));
        return QStringLiteral("soubor neexistuje");
    }
    if (info.exists() && !info.isReadable())
        return QStringLiteral("přístup odepřen");
    return fallback;
}

}  // namespace

bool SequentialFile::open(const QString& path, QString* error)
{
    close();
    // Only plain files: a folder or a device in place of the file is refused
    // before anything is opened.
    const QFileInfo info(path);
    QFile file(path);
    if ((info.exists() && !info.isFile()) || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = causeOf(path, file.errorString());
        return false;
    }
    QByteArray data = file.readAll();
    const bool failed = file.error() != QFileDevice::NoError;
    const QString reason = file.errorString();
    file.close();
    if (failed) {
        if (error)
            *error = QStringLiteral("čtení selhalo (%1)").arg(reason);
        return false;
    }
    data_ = std::move(data);
    pos_ = 0;
    linesRead_ = 0;
    open_ = true;
    return true;
}

QByteArrayView SequentialFile::lineInput()
{
    if (eof())
        return QByteArrayView();
    const char* begin = data_.constData() + pos_;
    const qsizetype left = data_.size() - pos_;
    const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', size_t(left)));
    const qsizetype length = cr ? cr - begin : left;
    pos_ += length;
    if (cr) {
        ++pos_;
        if (pos_ < data_.size() && data_.at(pos_) == '\n')
            ++pos_;
    }
    ++linesRead_;
    return QByteArrayView(begin, length);
}

void SequentialFile::close()
{
    data_ = QByteArray();
    pos_ = 0;
    open_ = false;
}

qsizetype SequentialFile::lineCountBound() const
{
    return std::count(data_.cbegin(), data_.cend(), '\r') + 1;
}

}  // namespace platform
