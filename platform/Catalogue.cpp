#include "platform/Catalogue.h"

#include "platform/EntryStore.h"
#include "platform/FileName.h"
#include "platform/ListControl.h"
#include "platform/SequentialFile.h"
#include "platform/SystemError.h"

#include <cerrno>
#include <new>

#include <sys/stat.h>

namespace platform {
namespace {

using Failure = CatalogueLoad::Failure;

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// Why open() refused the file, from its error number and a look at the file
// and its folder (without following a link, and following it).
Failure causeOfOpenError(int error, const QString& path)
{
    const QByteArray file = encodeFileName(path);
    const QByteArray folder = encodeFileName(folderOf(path));
    struct stat info;
    // Some things that are not plain files refuse to be opened at all, so
    // open() tells nothing of what they are: a socket, a terminal that is
    // not there for this process (ENXIO), a locked pseudo-terminal (EIO).
    if (::stat(file.constData(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        return Failure::NotAFile;
    switch (error) {
    case ENOENT:
        if (::lstat(file.constData(), &info) == 0 && S_ISLNK(info.st_mode))
            return Failure::DanglingLink;
        if (::stat(folder.constData(), &info) != 0)
            return errno == EACCES || errno == EPERM ? Failure::FolderAccessDenied : Failure::NoDataFolder;
        return S_ISDIR(info.st_mode) ? Failure::NoFile : Failure::DataNotAFolder;
    case ENOTDIR:
        if (::stat(folder.constData(), &info) == 0 && !S_ISDIR(info.st_mode))
            return Failure::DataNotAFolder;
        return Failure::CannotOpen;
    case ELOOP: return Failure::LinkLoop;
    case EACCES:
    case EPERM:
        if (::lstat(file.constData(), &info) != 0)
            return Failure::FolderAccessDenied;
        return S_ISLNK(info.st_mode) ? Failure::LinkTargetAccessDenied : Failure::FileAccessDenied;
    default: return Failure::CannotOpen;
    }
}

QString reasonOf(int error)
{
    return systemErrorText(error);
}

// The report, in the words the user reads.
QString describe(const CatalogueLoad& load, const QString& name)
{
    const QString entries = QString::number(load.entries);
    const auto cannotLoad = [&name](const QString& cause) {
        return QStringLiteral("Katalog „%1“ nelze načíst: %2.").arg(name, cause);
    };
    switch (load.failure) {
    case Failure::None: return {};
    case Failure::NoProgramFolder: return cannotLoad(QStringLiteral("nelze zjistit, ve které složce program je"));
    case Failure::NoDataFolder: return cannotLoad(QStringLiteral("chybí složka „Data“ vedle programu"));
    case Failure::DataNotAFolder: return cannotLoad(QStringLiteral("„Data“ vedle programu není složka"));
    case Failure::NoFile: return cannotLoad(QStringLiteral("soubor neexistuje"));
    case Failure::FolderInPlace: return cannotLoad(QStringLiteral("na jeho místě je složka"));
    case Failure::NotAFile: return cannotLoad(QStringLiteral("není to obyčejný soubor"));
    case Failure::DanglingLink: return cannotLoad(QStringLiteral("je to odkaz na soubor, který neexistuje"));
    case Failure::LinkLoop: return cannotLoad(QStringLiteral("odkazy, přes které k němu vede cesta, tvoří kruh"));
    case Failure::FolderAccessDenied: return cannotLoad(QStringLiteral("přístup ke složce „Data“ byl odepřen"));
    case Failure::FileAccessDenied: return cannotLoad(QStringLiteral("přístup k souboru byl odepřen"));
    case Failure::LinkTargetAccessDenied:
        return cannotLoad(QStringLiteral("je to odkaz a přístup k jeho cíli byl odepřen"));
    case Failure::CannotOpen:
        return cannotLoad(QStringLiteral("soubor nelze otevřít (%1)").arg(reasonOf(load.systemError)));
    case Failure::ReadError:
        return QStringLiteral(
                   "Katalog „%1“ nelze načíst celý: chyba při čtení (%2). Položek načtených před chybou: %3.")
            .arg(name, reasonOf(load.systemError), entries);
    case Failure::TooManyLines:
        return QStringLiteral("Katalog „%1“ má víc než %2 řádků; přečteno je jen prvních %2. Položek v seznamu: %3.")
            .arg(name, QString::number(kMaxCatalogueLines), entries);
    case Failure::TooLarge:
        return QStringLiteral("Katalog „%1“ má víc textu, než program udrží (nejvýš %2 MiB); přečteny jsou jen "
                              "celé položky do této meze. Položek v seznamu: %3.")
            .arg(name, QString::number(kMaxCatalogueBytes >> 20), entries);
    case Failure::OutOfMemory:
        return QStringLiteral("Katalog „%1“ nelze načíst celý: nedostatek paměti. Položek načtených před chybou: %2.")
            .arg(name, entries);
    }
    return {};
}

CatalogueLoad outcome(Failure failure, int systemError, const ListControl& list, const QString& path)
{
    CatalogueLoad load;
    load.failure = failure;
    load.systemError = systemError;
    load.entries = list.listCount();
    load.report = describe(load, fileNameOf(path));
    return load;
}

// The lines of an open file into the store, each non-empty one an entry,
// up to the end of the file or the first failure. Throws std::bad_alloc
// where the store can't grow.
CatalogueLoad readEntries(SequentialFile& file, EntryStore& store, const ListControl& list, const QString& path)
{
    qsizetype lines = 0;
    qsizetype kept = 0;
    while (!file.eof()) {
        if (++lines > kMaxCatalogueLines)
            return outcome(Failure::TooManyLines, 0, list, path);
        for (bool lineEnded = false; !lineEnded;) {
            const QByteArrayView piece = file.linePiece(lineEnded);
            if (kept + store.partialSize() + piece.size() > kMaxCatalogueBytes) {
                store.dropPartialEntry();
                return outcome(Failure::TooLarge, 0, list, path);
            }
            store.appendPart(piece);
        }
        if (file.readError() != 0) {
            // The line the error cut off is no entry.
            store.dropPartialEntry();
            return outcome(Failure::ReadError, file.readError(), list, path);
        }
        kept += store.partialSize();
        if (store.partialSize() > 0)
            store.endEntry();
    }
    if (file.readError() != 0)
        return outcome(Failure::ReadError, file.readError(), list, path);
    return outcome(Failure::None, 0, list, path);
}

}  // namespace

CatalogueLoad loadCatalogue(ListControl& list, const QString& path)
{
    SequentialFile file;
    switch (file.open(path)) {
    case SequentialFile::Opened::Yes: break;
    case SequentialFile::Opened::Failed:
        return outcome(causeOfOpenError(file.openError(), path), file.openError(), list, path);
    case SequentialFile::Opened::Folder: return outcome(Failure::FolderInPlace, 0, list, path);
    case SequentialFile::Opened::NotAFile: return outcome(Failure::NotAFile, 0, list, path);
    }

    ListControl::Fill fill(list);
    // Lines go into the list's store piece by piece as they are read, so a
    // long line is held once, not also in a buffer of its own.
    EntryStore& store = fill.store();
    try {
        return readEntries(file, store, list, path);
    } catch (const std::bad_alloc&) {
        // The line that wanted the memory is no entry; what it took goes.
        store.dropPartialEntry();
        return outcome(Failure::OutOfMemory, 0, list, path);
    }
}

CatalogueLoad catalogueWithoutProgramFolder(const QString& relativePath)
{
    CatalogueLoad load;
    load.failure = Failure::NoProgramFolder;
    load.report = describe(load, fileNameOf(relativePath));
    return load;
}

}  // namespace platform
