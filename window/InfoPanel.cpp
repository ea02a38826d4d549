#include "window/Kelvaron.h"

#include "window/Categories.h"

// "Info" replaces the start view or the list view by the info panel and
// clears the menu's selection marks. The list keeps its entries and the
// search box its text, hidden.
void Kelvaron::lblInfo_Click()
{
    // The panel has nothing that takes the keyboard. Left on the hidden
    // search box or list, the focus would let keys edit the search unseen
    // (hiding the list would also pass it on to the search box first).
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    for (ControlId id :
         {ControlId::lstSeznam, ControlId::lblNazev, ControlId::lblCislo, ControlId::lblCelkem, ControlId::lblKolik,
          ControlId::txthledat, ControlId::lblHledany, ControlId::imgObr, ControlId::lblmail})
        hideControl(id);
    for (const Category& row : categories()) {
        hideControl(row.selectionBar);
        hideControl(row.selectionMarker);
    }
    for (ControlId id :
         {ControlId::imgLogo, ControlId::lblNaprogramoval, ControlId::lblPelmo, ControlId::imgJa, ControlId::lblvek,
          ControlId::lblvek1, ControlId::lblvytvoreno, ControlId::lblvisual, ControlId::lblverze, ControlId::lblVerze1,
          ControlId::lblNavrhy, ControlId::lblTarkun, ControlId::lblkelvaron, ControlId::lblwww})
        showControl(id);
}
