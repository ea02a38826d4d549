/*
 * Holds the tests' own table of the ten category rows and answers lookups on it: a label's row by
 * linear search, the catalogue file of that row, and a control's name from the design table.
 */
#include "Menu.h"

#include "window/Design.h"

namespace {
using C = ControlId;
const std::array<MenuRow, 10> kMenu = {{
    {C::lblDemoverze, "Dema.dat", C::imgNajeti_Dem, C::imgVybrani1_Dem, C::imgVybrani2_Dem},
    {C::lblPlne, "Plne.dat", C::imgNajeti_Plne, C::imgVybrani1_Plne, C::imgVybrani2_Plne},
    {C::lblTipy, "Update.dat", C::imgNajeti_tipy, C::imgVybrani1_Tipy, C::imgVybrani2_Tipy},
    {C::lblTrainery, "Trainery.dat", C::imgNajeti_Trainery, C::imgVybrani1_Trainery, C::imgVybrani2_Trainery},
    {C::lblProgramy, "Programy.dat", C::imgNajeti_Programy, C::imgvybrani1_Programy, C::imgVybrani2_Programy},
    {C::lblRecenze, "Recenze.dat", C::imgnajeti_recenze, C::imgVybrani1_Recenze, C::imgvybrani2_Recenze},
    {C::lblPreview, "Preview.dat", C::imgNajeti_Preview, C::imgvybrani1_Preview, C::imgVybrani2_Preview},
    {C::lblNavody, "Navody.dat", C::imgNajeti_Navody, C::imgVybrani1_Navody, C::imgvybrani2_navody},
    {C::lblhardware, "Hardware.dat", C::imgnajeti_Hardware, C::imgVybrani1_Hardware, C::imgVybrani2_Hardware},
    {C::lblStory, "Story.dat", C::imgnajeti_Story, C::imgVybrani1_Story, C::imgVybrani2_Story},
}};
}  // namespace

const std::array<MenuRow, 10>& menu()
{
    return kMenu;
}

// Only the label column is searched, so a row's bar controls also give -1; lblPlne gives 1.
int rowOf(ControlId control)
{
    for (std::size_t r = 0; r < kMenu.size(); ++r)
        if (kMenu[r].label == control)
            return int(r);
    return -1;
}

QString catalogueOf(ControlId menuLabel)
{
    const int row = rowOf(menuLabel);
    // A control outside the menu gives an empty string; lblTipy gives "Update.dat".
    return row < 0 ? QString() : QString::fromLatin1(kMenu[std::size_t(row)].catalogue);
}

QString nameOf(ControlId control)
{
    // The design table's name is converted as Latin-1.
    return QString::fromLatin1(design::control(control).name);
}
