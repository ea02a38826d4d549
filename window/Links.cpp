#include "window/Kelvaron.h"

#include "platform/ErrorReport.h"
#include "platform/Shell.h"
#include "window/BuildTexts.h"

namespace {

// Minimised, with the focus, where the platform knows such a thing.
constexpr int kWindowStyle = 2;

}  // namespace

QString Kelvaron::mailCommand()
{
    return QStringLiteral("start mailto:") + QString::fromUtf8(AuthorMailAddress)
           + QStringLiteral("?subject=Návrh_na_vylepšení");
}

QString Kelvaron::webCommand()
{
    return QStringLiteral("start http://") + QString::fromUtf8(WebHost);
}

void Kelvaron::runLink(const QString& commandLine)
{
    QString error;
    if (!platform::Shell(commandLine, kWindowStyle, &error))
        platform::reportError(this, error);
}

// The mail link: a new message to the author in the user's mail program.
void Kelvaron::lblTarkun_Click()
{
    runLink(mailCommand());
}
void Kelvaron::lblmail_Click()
{
    lblTarkun_Click();
}

// The web link: the magazine's web site in the user's browser.
void Kelvaron::lblwww_Click()
{
    runLink(webCommand());
}
