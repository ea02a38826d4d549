#pragma once

// Texts fixed when the program is built (CMake cache settings).
extern const char AuthorMailAddress[];  // the author's e-mail address
extern const char WebHost[];            // host name of the magazine's web site
extern const char AuthorName[];         // the author's full name, info panel
extern const char DevelopmentTool[];    // tool and version the program is made with
