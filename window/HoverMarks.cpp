/*
 * Mouse-move handlers that show the window's hover marks. Each menu label shows its own bar
 * through menuLabelHover. Info and Konec, the mail link (Tarkun) and the web link each show a
 * picture. lblmail turns opaque. Image1_MouseMove takes every one of these marks away again.
 */
#include "window/Kelvaron.h"

#include "window/Categories.h"
#include "window/Label.h"

// The mark under the mouse. Nothing reacts to the pointer leaving a control:
// a menu label shows its own hover bar and hides those of the rows above
// and below it, and the background clears all.
void Kelvaron::menuLabelHover(const Category& row)
{
    // Stepping from &row to its neighbours needs row to be an element of this same contiguous
    // categories() container, as categoryOf returns it. The front and back checks keep row-1 and
    // row+1 inside it: hovering the first row hides only the second row's bar.
    const auto& rows = categories();
    showControl(row.hoverBar);
    if (&row != &rows.front())
        hideControl((&row - 1)->hoverBar);
    if (&row != &rows.back())
        hideControl((&row + 1)->hoverBar);
}

// clang-format off
void Kelvaron::lblDemoverze_MouseMove() { menuLabelHover(categoryOf(ControlId::lblDemoverze)); }
void Kelvaron::lblPlne_MouseMove() { menuLabelHover(categoryOf(ControlId::lblPlne)); }
void Kelvaron::lblTipy_MouseMove() { menuLabelHover(categoryOf(ControlId::lblTipy)); }
void Kelvaron::lblTrainery_MouseMove() { menuLabelHover(categoryOf(ControlId::lblTrainery)); }
void Kelvaron::lblProgramy_MouseMove() { menuLabelHover(categoryOf(ControlId::lblProgramy)); }
void Kelvaron::lblRecenze_MouseMove() { menuLabelHover(categoryOf(ControlId::lblRecenze)); }
void Kelvaron::lblPreview_MouseMove() { menuLabelHover(categoryOf(ControlId::lblPreview)); }
void Kelvaron::lblNavody_MouseMove() { menuLabelHover(categoryOf(ControlId::lblNavody)); }
void Kelvaron::lblhardware_MouseMove() { menuLabelHover(categoryOf(ControlId::lblhardware)); }
void Kelvaron::lblStory_MouseMove() { menuLabelHover(categoryOf(ControlId::lblStory)); }
// clang-format on

void Kelvaron::lblInfo_MouseMove()
{
    // Info and Konec swap pictures, each showing its own and hiding the other's, so at most one of
    // the two shows at a time.
    showControl(ControlId::imgInfo);
    hideControl(ControlId::imgkonec);
}

void Kelvaron::lblKonec_MouseMove()
{
    showControl(ControlId::imgkonec);
    hideControl(ControlId::imgInfo);
}

void Kelvaron::lblTarkun_MouseMove()
{
    // Tarkun and www only show their picture; it stays until Image1_MouseMove hides it.
    showControl(ControlId::imgTarkun);
}
void Kelvaron::lblwww_MouseMove()
{
    showControl(ControlId::imgWWW);
}
void Kelvaron::lblmail_MouseMove()
{
    // This mark is the label's own background (kMailBackColor, set in createControls), not a
    // picture.
    label(ControlId::lblmail)->setOpaque(true);
}

void Kelvaron::Image1_MouseMove()
{
    // Clears every bar and all four pictures, plus lblmail's background: the full set the handlers
    // above can show.
    for (const Category& row : categories())
        hideControl(row.hoverBar);
    for (ControlId id : {ControlId::imgInfo, ControlId::imgkonec, ControlId::imgTarkun, ControlId::imgWWW})
        hideControl(id);
    label(ControlId::lblmail)->setOpaque(false);
}
