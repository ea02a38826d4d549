#include "window/Design.h"

#include "window/BuildTexts.h"

#include <QtGlobal>
#include <cmath>

namespace design {
namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kYellow = 0xFFFF00;

// Front to back, then the windowed controls in tab order.
const std::array<Control, kControlCount> kControls = {{
    {ControlId::lblvek, "lblvek", Kind::Label, "Věk:", 4560, 3000, 1695, 255, {9.75, true, 238}, kYellow, Align::Left, Pointer::Arrow, false, Art::None, false},
    {ControlId::lblvek1, "lblvek1", Kind::Label, "15 let", 6240, 3000, 735, 255, {9.75, false, 238}, kWhite, Align::Left, Pointer::Arrow, false, Art::None, false},
    {ControlId::imgJa, "imgJa", Kind::Picture, nullptr, 8040, 2520, 750, 1005, {}, 0, Align::Left, Pointer::Arrow, false, Art::Photo, false},
    {ControlId::lblmail, "lblmail", Kind::Label, AuthorMailAddress, 6720, 5955, 2175, 255, {9.75, true, 0}, kWhite, Align::Center, Pointer::Arrow, true, Art::None, false},
    {ControlId::imgObr, "imgObr", Kind::Picture, nullptr, 4680, 2280, 3960, 3060, {}, 0, Align::Left, Pointer::Arrow, true, Art::Start, false},
    {ControlId::lblCislo, "lblCislo", Kind::Label, "Číslo KV:  ", 7920, 1590, 735, 255, {8.25, false, 238}, kWhite, Align::Right, Pointer::Arrow, false, Art::None, false},
    {ControlId::lblNazev, "lblNazev", Kind::Label, " Název:", 4440, 1585, 1695, 255, {8.25, false, 238}, kWhite, Align::Left, Pointer::Arrow, false, Art::None, false},
    {ControlId::imgVybrani2_Trainery, "imgVybrani2_Trainery", Kind::Picture, nullptr, 3840, 2870, 165, 165, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionMarker, false},
    {ControlId::lblTrainery, "lblTrainery", Kind::Label, "       Trainery", 1440, 2730, 2295, 375, {11.25, true, 238}, kWhite, Align::Left, Pointer::Hand, true, Art::None, false},
    {ControlId::imgVybrani1_Trainery, "imgVybrani1_Trainery", Kind::Picture, nullptr, 1470, 2670, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionBar, false},
    {ControlId::imgNajeti_Trainery, "imgNajeti_Trainery", Kind::Picture, nullptr, 1470, 2670, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::HoverBar, false},
    {ControlId::imgVybrani2_Programy, "imgVybrani2_Programy", Kind::Picture, nullptr, 3840, 3240, 165, 165, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionMarker, false},
    {ControlId::lblProgramy, "lblProgramy", Kind::Label, "       Programy", 1440, 3100, 2295, 375, {11.25, true, 238}, kWhite, Align::Left, Pointer::Hand, true, Art::None, false},
    {ControlId::imgvybrani1_Programy, "imgvybrani1_Programy", Kind::Picture, nullptr, 1470, 3050, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionBar, false},
    {ControlId::imgNajeti_Programy, "imgNajeti_Programy", Kind::Picture, nullptr, 1470, 3040, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::HoverBar, false},
    {ControlId::lblkelvaron, "lblkelvaron", Kind::Label, "  Kelvaron:", 4440, 5400, 2295, 255, {9.75, true, 238}, kYellow, Align::Left, Pointer::Arrow, false, Art::None, false},
    {ControlId::lblTarkun, "lblTarkun", Kind::Label, AuthorMailAddress, 6730, 5030, 1935, 255, {9.75, false, 238}, kWhite, Align::Left, Pointer::Arrow, false, Art::None, false},
    {ControlId::imgTarkun, "imgTarkun", Kind::Picture, nullptr, 6600, 5040, 1695, 240, {}, 0, Align::Left, Pointer::Arrow, false, Art::Highlight, true},
    {ControlId::lblNavrhy, "lblNavrhy", Kind::Label, "  Návrhy na vylepšení:", 4440, 5040, 2295, 255, {9.75, true, 238}, kYellow, Align::Left, Pointer::Arrow, false, Art::None, false},
    {ControlId::lblTipy, "lblTipy", Kind::Label, "       Update", 1440, 2340, 2295, 375, {11.25, true, 238}, kWhite, Align::Left, Pointer::Hand, true, Art::None, false},
    {ControlId::imgVybrani1_Tipy, "imgVybrani1_Tipy", Kind::Picture, nullptr, 1470, 2290, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionBar, false},
    {ControlId::imgNajeti_tipy, "imgNajeti_tipy", Kind::Picture, nullptr, 1470, 2300, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::HoverBar, false},
    {ControlId::imgVybrani2_Tipy, "imgVybrani2_Tipy", Kind::Picture, nullptr, 3840, 2490, 165, 165, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionMarker, false},
    {ControlId::lblvytvoreno, "lblvytvoreno", Kind::Label, "Vytvořeno ve:", 4560, 3360, 1695, 255, {9.75, true, 238}, kYellow, Align::Left, Pointer::Arrow, false, Art::None, false},
    {ControlId::lblvisual, "lblvisual", Kind::Label, DevelopmentTool, 6240, 3360, 1575, 255, {9.75, false, 238}, kWhite, Align::Left, Pointer::Arrow, false, Art::None, false},
    {ControlId::Label1, "Label1", Kind::Label, "Poslední aktualizace: 3.3.2003", 3600, 6840, 6015, 255, {9.75, true, 238}, kWhite, Align::Center, Pointer::Arrow, true, Art::None, false},
    {ControlId::lblwww, "lblwww", Kind::Label, WebHost, 6600, 5390, 1695, 255, {9.75, false, 238}, kWhite, Align::Center, Pointer::Hand, false, Art::None, false},
    {ControlId::imgWWW, "imgWWW", Kind::Picture, nullptr, 6600, 5400, 1695, 240, {}, 0, Align::Left, Pointer::Arrow, false, Art::Highlight, true},
    {ControlId::lblVerze1, "lblVerze1", Kind::Label, "1.4", 6240, 3720, 375, 255, {9.75, false, 238}, kWhite, Align::Left, Pointer::Arrow, false, Art::None, false},
    {ControlId::lblverze, "lblverze", Kind::Label, "  Verze:", 4440, 3720, 1695, 255, {9.75, true, 238}, kYellow, Align::Left, Pointer::Arrow, false, Art::None, false},
    {ControlId::imgLogo, "imgLogo", Kind::Picture, nullptr, 5500, 1560, 2265, 855, {}, 0, Align::Left, Pointer::Arrow, false, Art::Logo, false},
    {ControlId::lblPelmo, "lblPelmo", Kind::Label, AuthorName, 6240, 2640, 1335, 255, {9.75, false, 238}, kWhite, Align::Left, Pointer::Arrow, false, Art::None, false},
    {ControlId::lblNaprogramoval, "lblNaprogramoval", Kind::Label, "Naprogramoval:", 4560, 2640, 1695, 255, {9.75, true, 238}, kYellow, Align::Left, Pointer::Arrow, false, Art::None, false},
    {ControlId::lblKolik, "lblKolik", Kind::Label, "624", 8520, 6000, 495, 255, {9.75, true, 238}, kWhite, Align::Left, Pointer::Arrow, false, Art::None, false},
    {ControlId::lblCelkem, "lblCelkem", Kind::Label, "Celkem položek:", 6720, 6000, 1695, 255, {9.75, true, 238}, kWhite, Align::Right, Pointer::Arrow, false, Art::None, false},
    {ControlId::lblInfo, "lblInfo", Kind::Label, "Info", 6480, 270, 975, 255, {9, true, 238}, kWhite, Align::Center, Pointer::Hand, true, Art::None, false},
    {ControlId::imgInfo, "imgInfo", Kind::Picture, nullptr, 6480, 270, 975, 240, {}, 0, Align::Left, Pointer::Arrow, false, Art::Highlight, false},
    {ControlId::lblDemoverze, "lblDemoverze", Kind::Label, "       Demoverze", 1440, 1590, 2295, 375, {11.25, true, 238}, kWhite, Align::Left, Pointer::Hand, true, Art::None, false},
    {ControlId::lblPlne, "lblPlne", Kind::Label, "       Plné hry", 1440, 1980, 2295, 375, {11.25, true, 238}, kWhite, Align::Left, Pointer::Hand, true, Art::None, false},
    {ControlId::lblRecenze, "lblRecenze", Kind::Label, "       Recenze", 1440, 3936, 2295, 375, {11.25, true, 238}, kWhite, Align::Left, Pointer::Hand, true, Art::None, false},
    {ControlId::lblStory, "lblStory", Kind::Label, "       Story", 1440, 5450, 2295, 375, {11.25, true, 238}, kWhite, Align::Left, Pointer::Hand, true, Art::None, false},
    {ControlId::lblNavody, "lblNavody", Kind::Label, "       Návody", 1440, 4680, 2295, 375, {11.25, true, 238}, kWhite, Align::Left, Pointer::Hand, true, Art::None, false},
    {ControlId::lblPreview, "lblPreview", Kind::Label, "       Preview", 1440, 4320, 2295, 375, {11.25, true, 238}, kWhite, Align::Left, Pointer::Hand, true, Art::None, false},
    {ControlId::lblhardware, "lblhardware", Kind::Label, "       Hardware", 1440, 5050, 2295, 375, {11.25, true, 238}, kWhite, Align::Left, Pointer::Hand, true, Art::None, false},
    {ControlId::imgvybrani2_Recenze, "imgvybrani2_Recenze", Kind::Picture, nullptr, 3840, 4080, 165, 165, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionMarker, false},
    {ControlId::imgvybrani2_navody, "imgvybrani2_navody", Kind::Picture, nullptr, 3840, 4830, 165, 165, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionMarker, false},
    {ControlId::imgVybrani2_Preview, "imgVybrani2_Preview", Kind::Picture, nullptr, 3840, 4450, 165, 165, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionMarker, false},
    {ControlId::imgVybrani2_Hardware, "imgVybrani2_Hardware", Kind::Picture, nullptr, 3840, 5200, 165, 165, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionMarker, false},
    {ControlId::imgVybrani2_Story, "imgVybrani2_Story", Kind::Picture, nullptr, 3840, 5580, 165, 165, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionMarker, false},
    {ControlId::imgVybrani1_Recenze, "imgVybrani1_Recenze", Kind::Picture, nullptr, 1470, 3890, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionBar, false},
    {ControlId::imgVybrani1_Navody, "imgVybrani1_Navody", Kind::Picture, nullptr, 1470, 4640, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionBar, false},
    {ControlId::imgvybrani1_Preview, "imgvybrani1_Preview", Kind::Picture, nullptr, 1470, 4260, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionBar, false},
    {ControlId::imgVybrani1_Hardware, "imgVybrani1_Hardware", Kind::Picture, nullptr, 1470, 5010, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionBar, false},
    {ControlId::imgVybrani1_Story, "imgVybrani1_Story", Kind::Picture, nullptr, 1470, 5390, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionBar, false},
    {ControlId::imgnajeti_recenze, "imgnajeti_recenze", Kind::Picture, nullptr, 1470, 3880, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::HoverBar, false},
    {ControlId::imgNajeti_Navody, "imgNajeti_Navody", Kind::Picture, nullptr, 1470, 4630, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::HoverBar, false},
    {ControlId::imgNajeti_Preview, "imgNajeti_Preview", Kind::Picture, nullptr, 1470, 4260, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::HoverBar, false},
    {ControlId::imgnajeti_Hardware, "imgnajeti_Hardware", Kind::Picture, nullptr, 1470, 5010, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::HoverBar, false},
    {ControlId::imgnajeti_Story, "imgnajeti_Story", Kind::Picture, nullptr, 1470, 5380, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::HoverBar, false},
    {ControlId::lblHledany, "lblHledany", Kind::Label, "  Hledaný text:", 4320, 935, 2175, 255, {9.75, true, 238}, kWhite, Align::Left, Pointer::Arrow, true, Art::None, false},
    {ControlId::imgVybrani2_Plne, "imgVybrani2_Plne", Kind::Picture, nullptr, 3840, 2110, 165, 165, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionMarker, false},
    {ControlId::imgVybrani1_Plne, "imgVybrani1_Plne", Kind::Picture, nullptr, 1470, 1920, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionBar, false},
    {ControlId::imgNajeti_Plne, "imgNajeti_Plne", Kind::Picture, nullptr, 1470, 1920, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::HoverBar, false},
    {ControlId::lblKonec, "lblKonec", Kind::Label, "Konec", 7680, 270, 975, 255, {9, true, 238}, kWhite, Align::Center, Pointer::Hand, true, Art::None, false},
    {ControlId::imgkonec, "imgkonec", Kind::Picture, nullptr, 7680, 270, 975, 240, {}, 0, Align::Left, Pointer::Arrow, false, Art::Highlight, false},
    {ControlId::imgVybrani1_Dem, "imgVybrani1_Dem", Kind::Picture, nullptr, 1470, 1550, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionBar, false},
    {ControlId::imgVybrani2_Dem, "imgVybrani2_Dem", Kind::Picture, nullptr, 3840, 1740, 165, 165, {}, 0, Align::Left, Pointer::Arrow, false, Art::SelectionMarker, false},
    {ControlId::imgNajeti_Dem, "imgNajeti_Dem", Kind::Picture, nullptr, 1470, 1550, 2220, 360, {}, 0, Align::Left, Pointer::Arrow, false, Art::HoverBar, false},
    {ControlId::Image1, "Image1", Kind::Picture, nullptr, 0, 0, 9600, 7200, {}, 0, Align::Left, Pointer::Arrow, true, Art::Background, false},
    {ControlId::txthledat, "txthledat", Kind::TextBox, "", 5880, 935, 2415, 285, {}, 0, Align::Left, Pointer::Text, true, Art::None, false},
    {ControlId::lstSeznam, "lstSeznam", Kind::ListBox, nullptr, 4440, 1880, 4425, 3930, {}, 0, Align::Left, Pointer::Hand, false, Art::None, false},
    {ControlId::optSearchType1, "optSearchType(1)", Kind::OptionButton, "First matching", 0, 3240, 1455, 255, {}, 0, Align::Left, Pointer::Arrow, false, Art::None, false},
    {ControlId::optSearchType0, "optSearchType(0)", Kind::OptionButton, "Exact match", 0, 3480, 1455, 255, {}, 0, Align::Left, Pointer::Arrow, false, Art::None, false},
}};

}  // namespace

const std::array<Control, kControlCount>& controls()
{
    return kControls;
}

const Control& control(ControlId id)
{
    return kControls[indexOf(id)];
}

int toPixels(int twips)
{
    return static_cast<int>(std::lround(twips / double(kTwipsPerPixel)));
}

QRect toPixels(int left, int top, int width, int height)
{
    const int x = toPixels(left);
    const int y = toPixels(top);
    return QRect(x, y, toPixels(left + width) - x, toPixels(top + height) - y);
}

int fontPixelSize(double points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

}  // namespace design
