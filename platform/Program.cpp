/*
 * Ends the program by telling Qt's event loop to exit with status 0.
 */
#include "platform/Program.h"

#include <QCoreApplication>

namespace platform {

void endProgram()
{
    QCoreApplication::exit(0);
}

}  // namespace platform
