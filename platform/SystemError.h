#pragma once

// The system's own words for an error number, as the reports show them.

#include <QString>

namespace platform {

// The text strerror() gives for `error`, in the language and the encoding
// of the current locale (LC_MESSAGES, LC_CTYPE), decoded from that encoding:
// "Chyba vstupu/výstupu" for EIO in a Czech locale, whether it is UTF-8 or
// ISO 8859-2. Qt decodes such text as UTF-8 whatever the locale says.
QString systemErrorText(int error);

}  // namespace platform
