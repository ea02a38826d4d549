#pragma once
#include "platform/ErrorReport.h"

#include <QStringList>

// The program's error reports, recorded instead of shown while the object
// lives; the way they were shown before comes back after it.
class ErrorReports {
public:
    ErrorReports();
    ~ErrorReports();
    ErrorReports(const ErrorReports&) = delete;
    ErrorReports& operator=(const ErrorReports&) = delete;

    const QStringList& all() const { return reports_; }
    void clear() { reports_.clear(); }

private:
    QStringList reports_;
    platform::ErrorSink previous_;
};
