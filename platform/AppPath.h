#pragma once
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform {

// The folder the program's executable lies in, as text without a trailing
// separator (except for the root folder itself, "/"). Catalogue paths are
// joined to it. It comes from the executable's real path as the system
// gives it (a link to the executable finds the folder of the executable
// itself), decoded without loss (see FileName.h). Empty when the folder
// can't be found: then nothing may be read in its place.
QString appPath();

// The folder of the executable at `executablePath` (bytes, as the system
// gives them); empty unless the path is absolute.
QString folderOfExecutable(QByteArrayView executablePath);

// Lets a test run the window against a folder of its own: a folder, or an
// empty text for a folder that can't be found. std::nullopt restores the
// real folder.
void setAppPathForTesting(std::optional<QString> path);

}  // namespace platform
