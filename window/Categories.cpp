/*
 * Holds the fixed table of the ten menu categories, top to bottom, and looks a row up by its menu
 * label. Each row gives the catalogue file, the hover bar, the selection bar and marker, and what
 * a click does before loading.
 */
#include "window/Categories.h"

#include <QtGlobal>
#include <algorithm>

namespace {
using C = ControlId;
// clang-format off
const std::array<Category, kCategoryCount> kCategories = {{
    {C::lblDemoverze, "/Data/Dema.dat", C::imgNajeti_Dem, C::imgVybrani1_Dem, C::imgVybrani2_Dem, CountFirst::Zero, RecenzeHover::Hidden},
    {C::lblPlne, "/Data/Plne.dat", C::imgNajeti_Plne, C::imgVybrani1_Plne, C::imgVybrani2_Plne, CountFirst::Zero, RecenzeHover::Hidden},
    {C::lblTipy, "/Data/Update.dat", C::imgNajeti_tipy, C::imgVybrani1_Tipy, C::imgVybrani2_Tipy, CountFirst::Zero, RecenzeHover::Kept},
    {C::lblTrainery, "/Data/Trainery.dat", C::imgNajeti_Trainery, C::imgVybrani1_Trainery, C::imgVybrani2_Trainery, CountFirst::Zero, RecenzeHover::Kept},
    {C::lblProgramy, "/Data/Programy.dat", C::imgNajeti_Programy, C::imgvybrani1_Programy, C::imgVybrani2_Programy, CountFirst::Zero, RecenzeHover::Kept},
    {C::lblRecenze, "/Data/Recenze.dat", C::imgnajeti_recenze, C::imgVybrani1_Recenze, C::imgvybrani2_Recenze, CountFirst::Kept, RecenzeHover::Kept},
    {C::lblPreview, "/Data/Preview.dat", C::imgNajeti_Preview, C::imgvybrani1_Preview, C::imgVybrani2_Preview, CountFirst::Kept, RecenzeHover::Kept},
    {C::lblNavody, "/Data/Navody.dat", C::imgNajeti_Navody, C::imgVybrani1_Navody, C::imgvybrani2_navody, CountFirst::Kept, RecenzeHover::Kept},
    {C::lblhardware, "/Data/Hardware.dat", C::imgnajeti_Hardware, C::imgVybrani1_Hardware, C::imgVybrani2_Hardware, CountFirst::Kept, RecenzeHover::Hidden},
    {C::lblStory, "/Data/Story.dat", C::imgnajeti_Story, C::imgVybrani1_Story, C::imgVybrani2_Story, CountFirst::Kept, RecenzeHover::Hidden},
}};
// clang-format on
}  // namespace

// The table is a namespace-scope constant, so the reference stays valid for the whole program.
const std::array<Category, kCategoryCount>& categories()
{
    return kCategories;
}

const Category& categoryOf(ControlId menuLabel)
{
    // A linear search over ten rows; each menu label appears in exactly one row, so the first
    // match is the only one.
    const auto row = std::find_if(kCategories.begin(), kCategories.end(),
                                  [menuLabel](const Category& c) { return c.label == menuLabel; });
    // The argument must be one of the ten menu labels. Q_ASSERT_X checks this only in builds
    // without QT_NO_DEBUG.
    Q_ASSERT_X(row != kCategories.end(), "categoryOf", "not a menu label");
    return *row;
}
