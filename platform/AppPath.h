#pragma once
#include <QString>

namespace platform {

// The directory the program runs from, as text without a trailing separator
// (except for the root directory itself). Catalogue paths are joined to it.
QString appPath();

// Lets a test run the window against a folder of its own; an empty text
// restores the real directory.
void setAppPathForTesting(const QString& path);

}  // namespace platform
