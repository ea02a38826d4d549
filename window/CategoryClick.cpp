#include "window/Kelvaron.h"

#include "platform/AppPath.h"
#include "platform/ErrorReport.h"
#include "platform/ListBox.h"
#include "platform/SequentialFile.h"
#include "window/Categories.h"
#include "window/Label.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>

namespace {

// Entry indexes are 16-bit throughout, so a catalogue holds at most this
// many lines, empty ones included.
constexpr int kMaxCatalogueLines = 32767;

QString whyNotOpened(const QString& path, const QString& systemError)
{
    const QFileInfo file(path);
    if (!file.dir().exists())
        return QStringLiteral("chybí složka „Data“ vedle programu");
    if (file.isDir())
        return QStringLiteral("na jeho místě je složka");
    if (!file.exists() && !file.isSymLink())
        return QStringLiteral("soubor neexistuje");
    return QStringLiteral("soubor nelze otevřít pro čtení (%1)").arg(systemError);
}

}  // namespace

// A click on a menu label: the list view shows, the menu marks the category
// and its catalogue is read anew into the list, one entry a non-empty line.
void Kelvaron::categoryClick(const Category& row)
{
    for (ControlId id : {ControlId::lstSeznam, ControlId::lblNazev, ControlId::lblCislo, ControlId::txthledat,
                         ControlId::lblHledany, ControlId::lblCelkem, ControlId::lblKolik})
        showControl(id);
    for (ControlId id : {ControlId::imgLogo, ControlId::lblwww, ControlId::lblmail})
        hideControl(id);
    for (const Category& other : categories()) {
        setControlVisible(other.selectionBar, &other == &row);
        setControlVisible(other.selectionMarker, &other == &row);
    }
    if (row.hidesRecenzeHover)
        hideControl(ControlId::imgnajeti_recenze);
    Label* count = label(ControlId::lblKolik);
    if (row.countZeroFirst)
        count->setCaption(QStringLiteral("0"));

    lstSeznam_->clear();
    const QString path = platform::appPath() + QLatin1String(row.file);
    const QString failure = loadCatalogue(path);

    lstSeznam_->setFocus();
    count->setCaption(QString::number(lstSeznam_->listCount()));
    if (!failure.isEmpty())
        platform::reportError(this, failure);
}

// Reads the catalogue at path into the (cleared) list. Returns what went
// wrong, or nothing; the list keeps whatever was read before a failure.
QString Kelvaron::loadCatalogue(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    platform::SequentialFile file;
    QString systemError;
    if (!file.open(path, &systemError))
        return QStringLiteral("Katalog „%1“ nelze načíst: %2.").arg(name, whyNotOpened(path, systemError));

    platform::ListBox::Fill fill(*lstSeznam_);
    // Room for every line at once: growing step by step would hold old and
    // new buffers side by side while the whole file is in memory too.
    lstSeznam_->reserve(std::min<qsizetype>(file.lineCountBound(), kMaxCatalogueLines), file.size());
    int lines = 0;
    while (!file.eof()) {
        const QByteArrayView line = file.lineInput();
        if (++lines > kMaxCatalogueLines)
            return QStringLiteral("Katalog „%1“ má víc než %2 řádků; načteno je jen prvních %2.")
                .arg(name, QString::number(kMaxCatalogueLines));
        if (!line.isEmpty())
            lstSeznam_->addItem(line);
    }
    return {};
}

void Kelvaron::lblDemoverze_Click() { categoryClick(categories()[0]); }
void Kelvaron::lblPlne_Click() { categoryClick(categories()[1]); }
void Kelvaron::lblTipy_Click() { categoryClick(categories()[2]); }
void Kelvaron::lblTrainery_Click() { categoryClick(categories()[3]); }
void Kelvaron::lblProgramy_Click() { categoryClick(categories()[4]); }
void Kelvaron::lblRecenze_Click() { categoryClick(categories()[5]); }
void Kelvaron::lblPreview_Click() { categoryClick(categories()[6]); }
void Kelvaron::lblNavody_Click() { categoryClick(categories()[7]); }
void Kelvaron::lblhardware_Click() { categoryClick(categories()[8]); }
void Kelvaron::lblStory_Click() { categoryClick(categories()[9]); }
