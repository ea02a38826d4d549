/*
 * Construction installs a sink appending to reports_; destruction restores the sink it replaced.
 */
#include "ErrorReports.h"

ErrorReports::ErrorReports()
    : previous_(platform::setErrorSink([this](const QString& message) { reports_ << message; }))
{
}

ErrorReports::~ErrorReports()
{
    platform::setErrorSink(previous_);
}
