#include "window/Kelvaron.h"

#include "window/Categories.h"
#include "window/Label.h"

// The mark under the mouse. Nothing reacts to the pointer leaving a control:
// a menu label hides its neighbours' bars, and the background clears all.
void Kelvaron::menuLabelHover(std::size_t row)
{
    const auto& rows = categories();
    showControl(rows[row].hoverBar);
    if (row > 0)
        hideControl(rows[row - 1].hoverBar);
    if (row + 1 < rows.size())
        hideControl(rows[row + 1].hoverBar);
}

void Kelvaron::lblDemoverze_MouseMove() { menuLabelHover(0); }
void Kelvaron::lblPlne_MouseMove() { menuLabelHover(1); }
void Kelvaron::lblTipy_MouseMove() { menuLabelHover(2); }
void Kelvaron::lblTrainery_MouseMove() { menuLabelHover(3); }
void Kelvaron::lblProgramy_MouseMove() { menuLabelHover(4); }
void Kelvaron::lblRecenze_MouseMove() { menuLabelHover(5); }
void Kelvaron::lblPreview_MouseMove() { menuLabelHover(6); }
void Kelvaron::lblNavody_MouseMove() { menuLabelHover(7); }
void Kelvaron::lblhardware_MouseMove() { menuLabelHover(8); }
void Kelvaron::lblStory_MouseMove() { menuLabelHover(9); }

void Kelvaron::lblInfo_MouseMove()
{
    showControl(ControlId::imgInfo);
    hideControl(ControlId::imgkonec);
}

void Kelvaron::lblKonec_MouseMove()
{
    showControl(ControlId::imgkonec);
    hideControl(ControlId::imgInfo);
}

void Kelvaron::lblTarkun_MouseMove() { showControl(ControlId::imgTarkun); }
void Kelvaron::lblwww_MouseMove() { showControl(ControlId::imgWWW); }
void Kelvaron::lblmail_MouseMove() { label(ControlId::lblmail)->setOpaque(true); }

void Kelvaron::Image1_MouseMove()
{
    for (const Category& row : categories())
        hideControl(row.hoverBar);
    for (ControlId id : {ControlId::imgInfo, ControlId::imgkonec, ControlId::imgTarkun, ControlId::imgWWW})
        hideControl(id);
    label(ControlId::lblmail)->setOpaque(false);
}
