#include "window/Kelvaron.h"

#include "platform/Program.h"
#include "window/Label.h"

// The window's start, before it first shows: the count shows the number of
// entries of the (still empty) list.
void Kelvaron::Form_Load()
{
    label(ControlId::lblKolik)->setCaption(QStringLiteral("0"));
}

// "Konec" ends the program at once, without a question.
void Kelvaron::lblKonec_Click()
{
    platform::endProgram();
}
