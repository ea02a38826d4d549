#pragma once

// Loading a catalogue file into a list control: the one place that reads a
// catalogue, keeps to the limits and tells in words what went wrong.

#include <QString>

namespace platform {

class ListControl;

// Entry indexes are 16-bit throughout, so a catalogue holds at most this
// many lines, empty ones included.
constexpr int kMaxCatalogueLines = 32767;
// The most entry text one catalogue may keep, far above any real catalogue
// (a few MB).
constexpr qsizetype kMaxCatalogueBytes = qsizetype(64) << 20;

struct CatalogueLoad {
    enum class Failure {
        None,
        NoProgramFolder,
        NoDataFolder,
        DataNotAFolder,
        NoFile,
        FolderInPlace,
        NotAFile,
        DanglingLink,
        LinkLoop,
        FolderAccessDenied,
        FileAccessDenied,
        LinkTargetAccessDenied,
        CannotOpen,
        ReadError,
        TooManyLines,
        TooLarge,
        OutOfMemory,
    };

    Failure failure = Failure::None;
    // The system's error number where the system told the cause, else 0.
    int systemError = 0;
    // Entries in the list afterwards.
    int entries = 0;
    // What the user is told: the file's name and the cause; empty when
    // nothing failed.
    QString report;

    bool failed() const { return failure != Failure::None; }
};

// Reads the catalogue at `path` line by line and appends every non-empty
// line to the list, in file order. The file is open only inside this call.
// On a failure the list keeps the entries read before it, whole (a line that
// a read error or a limit cuts off is not added):
// - a read error stops the load;
// - the 32,768th line stops it and is not added;
// - a line that would take the entry text kept over kMaxCatalogueBytes stops
//   it and is not added;
// - memory that can't be had stops it; the line it was for is not added.
// Memory is taken as the text comes, whatever size the file reports.
// The list is told of its new contents once, at the end.
CatalogueLoad loadCatalogue(ListControl& list, const QString& path);

// The outcome for a catalogue that is not looked for since the program's
// own folder is not known: nothing is read.
CatalogueLoad catalogueWithoutProgramFolder(const QString& relativePath);

}  // namespace platform
