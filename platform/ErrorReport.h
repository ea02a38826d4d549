#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// The error report: a message box that tells the user what failed. The
// program keeps running after the box is closed.
void reportError(QWidget* parent, const QString& message);

// Replaces how reports are shown (tests record them instead of showing a
// modal box). Returns the previous sink; an empty function restores the box.
using ErrorSink = std::function<void(const QString& message)>;
ErrorSink setErrorSink(ErrorSink sink);

}  // namespace platform
