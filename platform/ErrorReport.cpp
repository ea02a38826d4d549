/*
 * Shows each error report in a modal critical message box, unless a sink has been set, which then
 * gets the message instead.
 */
#include "platform/ErrorReport.h"

#include <QMessageBox>

namespace platform {
namespace {
ErrorSink& sink()
{
    // A function-local static, so it exists before the first report or sink change.
    static ErrorSink current;
    return current;
}
}  // namespace

void reportError(QWidget* parent, const QString& message)
{
    if (sink()) {
        sink()(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("KV - Databáze"), message, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorReport"));
    box.exec();
}

ErrorSink setErrorSink(ErrorSink next)
{
    ErrorSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

}  // namespace platform
