#include "window/Kelvaron.h"

#include "platform/AppPath.h"
#include "platform/Catalogue.h"
#include "platform/ErrorReport.h"
#include "platform/ListBox.h"
#include "window/Categories.h"
#include "window/Label.h"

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
    if (row.recenzeHover == RecenzeHover::Hidden)
        hideControl(ControlId::imgnajeti_recenze);
    Label* count = label(ControlId::lblKolik);
    if (row.countFirst == CountFirst::Zero)
        count->setCaption(QStringLiteral("0"));

    // The list emptied and filled anew, the view told once, at the end: it
    // lays the new entries out once, not also the empty list between.
    const platform::CatalogueLoad load = [this, &row] {
        platform::ListControl::Fill fill(*lstSeznam_);
        lstSeznam_->clear();
        // The program's folder and the catalogue's path joined as they are;
        // a folder that can't be found is not guessed at.
        const QString folder = platform::appPath();
        return folder.isEmpty() ? platform::catalogueWithoutProgramFolder(QLatin1String(row.file))
                                : platform::loadCatalogue(*lstSeznam_, folder + QLatin1String(row.file));
    }();

    lstSeznam_->setFocus();
    count->setCaption(QString::number(lstSeznam_->listCount()));
    if (load.failed())
        platform::reportError(this, load.report);
}

// clang-format off
void Kelvaron::lblDemoverze_Click() { categoryClick(categoryOf(ControlId::lblDemoverze)); }
void Kelvaron::lblPlne_Click() { categoryClick(categoryOf(ControlId::lblPlne)); }
void Kelvaron::lblTipy_Click() { categoryClick(categoryOf(ControlId::lblTipy)); }
void Kelvaron::lblTrainery_Click() { categoryClick(categoryOf(ControlId::lblTrainery)); }
void Kelvaron::lblProgramy_Click() { categoryClick(categoryOf(ControlId::lblProgramy)); }
void Kelvaron::lblRecenze_Click() { categoryClick(categoryOf(ControlId::lblRecenze)); }
void Kelvaron::lblPreview_Click() { categoryClick(categoryOf(ControlId::lblPreview)); }
void Kelvaron::lblNavody_Click() { categoryClick(categoryOf(ControlId::lblNavody)); }
void Kelvaron::lblhardware_Click() { categoryClick(categoryOf(ControlId::lblhardware)); }
void Kelvaron::lblStory_Click() { categoryClick(categoryOf(ControlId::lblStory)); }
// clang-format on
