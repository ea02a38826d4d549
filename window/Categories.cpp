#include "window/Categories.h"

namespace {
using C = ControlId;
const std::array<Category, kCategoryCount> kCategories = {{
    {C::lblDemoverze, "/Data/Dema.dat", C::imgNajeti_Dem, C::imgVybrani1_Dem, C::imgVybrani2_Dem, true, true},
    {C::lblPlne, "/Data/Plne.dat", C::imgNajeti_Plne, C::imgVybrani1_Plne, C::imgVybrani2_Plne, true, true},
    {C::lblTipy, "/Data/Update.dat", C::imgNajeti_tipy, C::imgVybrani1_Tipy, C::imgVybrani2_Tipy, true, false},
    {C::lblTrainery, "/Data/Trainery.dat", C::imgNajeti_Trainery, C::imgVybrani1_Trainery, C::imgVybrani2_Trainery, true, false},
    {C::lblProgramy, "/Data/Programy.dat", C::imgNajeti_Programy, C::imgvybrani1_Programy, C::imgVybrani2_Programy, true, false},
    {C::lblRecenze, "/Data/Recenze.dat", C::imgnajeti_recenze, C::imgVybrani1_Recenze, C::imgvybrani2_Recenze, false, false},
    {C::lblPreview, "/Data/Preview.dat", C::imgNajeti_Preview, C::imgvybrani1_Preview, C::imgVybrani2_Preview, false, false},
    {C::lblNavody, "/Data/Navody.dat", C::imgNajeti_Navody, C::imgVybrani1_Navody, C::imgvybrani2_navody, false, false},
    {C::lblhardware, "/Data/Hardware.dat", C::imgnajeti_Hardware, C::imgVybrani1_Hardware, C::imgVybrani2_Hardware, false, true},
    {C::lblStory, "/Data/Story.dat", C::imgnajeti_Story, C::imgVybrani1_Story, C::imgVybrani2_Story, false, true},
}};
}  // namespace

const std::array<Category, kCategoryCount>& categories()
{
    return kCategories;
}
