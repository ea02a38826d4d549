#pragma once
#include <cstddef>

// Every control of the window. Labels and pictures come in their
// front-to-back order (the first lies in front of all that follow, Image1
// lies behind everything); the windowed controls follow in tab order and are
// always drawn above labels and pictures.
// clang-format off
enum class ControlId : int {
    lblvek, lblvek1, imgJa, lblmail, imgObr, lblCislo, lblNazev,
    imgVybrani2_Trainery, lblTrainery, imgVybrani1_Trainery, imgNajeti_Trainery,
    imgVybrani2_Programy, lblProgramy, imgvybrani1_Programy, imgNajeti_Programy,
    lblkelvaron, lblTarkun, imgTarkun, lblNavrhy,
    lblTipy, imgVybrani1_Tipy, imgNajeti_tipy, imgVybrani2_Tipy,
    lblvytvoreno, lblvisual, Label1, lblwww, imgWWW, lblVerze1, lblverze, imgLogo,
    lblPelmo, lblNaprogramoval, lblKolik, lblCelkem, lblInfo, imgInfo,
    lblDemoverze, lblPlne, lblRecenze, lblStory, lblNavody, lblPreview, lblhardware,
    imgvybrani2_Recenze, imgvybrani2_navody, imgVybrani2_Preview, imgVybrani2_Hardware, imgVybrani2_Story,
    imgVybrani1_Recenze, imgVybrani1_Navody, imgvybrani1_Preview, imgVybrani1_Hardware, imgVybrani1_Story,
    imgnajeti_recenze, imgNajeti_Navody, imgNajeti_Preview, imgnajeti_Hardware, imgnajeti_Story,
    lblHledany, imgVybrani2_Plne, imgVybrani1_Plne, imgNajeti_Plne,
    lblKonec, imgkonec, imgVybrani1_Dem, imgVybrani2_Dem, imgNajeti_Dem,
    Image1,
    // Windowed controls, in tab order.
    txthledat, lstSeznam, optSearchType1, optSearchType0,
    Count
};
// clang-format on

constexpr std::size_t kControlCount = static_cast<std::size_t>(ControlId::Count);

constexpr std::size_t indexOf(ControlId id)
{
    return static_cast<std::size_t>(id);
}
