/*
 * Describes every control of the window in one compile-time table. A row holds the control's kind,
 * object name, caption, place in twips, font, colour, alignment, pointer and whether it shows at
 * start, and some captions come from the build texts. Labels and pictures run front to back,
 * followed by the windowed controls in tab order. A static_assert keeps row i on the control whose
 * id is i, so control() can fetch a row by plain indexing and callers can walk controls() in
 * stacking order. The helpers at the end turn twips into pixel rectangles and font points into
 * pixel sizes.
 */
#include "window/Design.h"

#include "window/BuildTexts.h"

#include <QtGlobal>
#include <cmath>

namespace design {
namespace {

using embedded::Role;
// Colours are written as 0xRRGGBB with the top byte left zero. kWhite is the caption colour of
// most labels, and kYellow that of field names such as "Věk:" and "  Verze:".
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kYellow = 0xFFFF00;
// Short names for the two weights, so that each font in the table reads as {size in points,
// weight}.
constexpr Weight Bold = Weight::Bold;
constexpr Weight Regular = Weight::Regular;

// Front to back, then the windowed controls in tab order.
// clang-format off
constexpr std::array<Control, kControlCount> kControls = {{
    label(ControlId::lblvek, "lblvek", "Věk:", {4560, 3000, 1695, 255}, {9.75, Bold}, kYellow, Qt::AlignLeft, Pointer::Arrow, AtStart::Hidden),
    label(ControlId::lblvek1, "lblvek1", "15 let", {6240, 3000, 735, 255}, {9.75, Regular}, kWhite, Qt::AlignLeft, Pointer::Arrow, AtStart::Hidden),
    picture(ControlId::imgJa, "imgJa", Role::Photo, {8040, 2520, 750, 1005}, AtStart::Hidden),
    label(ControlId::lblmail, "lblmail", AuthorMailAddress, {6720, 5955, 2175, 255}, {9.75, Bold}, kWhite, Qt::AlignHCenter, Pointer::Arrow, AtStart::Shown),
    picture(ControlId::imgObr, "imgObr", Role::Start, {4680, 2280, 3960, 3060}, AtStart::Shown),
    label(ControlId::lblCislo, "lblCislo", "Číslo KV:  ", {7920, 1590, 735, 255}, {8.25, Regular}, kWhite, Qt::AlignRight, Pointer::Arrow, AtStart::Hidden),
    label(ControlId::lblNazev, "lblNazev", " Název:", {4440, 1585, 1695, 255}, {8.25, Regular}, kWhite, Qt::AlignLeft, Pointer::Arrow, AtStart::Hidden),
    picture(ControlId::imgVybrani2_Trainery, "imgVybrani2_Trainery", Role::SelectionMarker, {3840, 2870, 165, 165}, AtStart::Hidden),
    label(ControlId::lblTrainery, "lblTrainery", "       Trainery", {1440, 2730, 2295, 375}, {11.25, Bold}, kWhite, Qt::AlignLeft, Pointer::Hand, AtStart::Shown),
    picture(ControlId::imgVybrani1_Trainery, "imgVybrani1_Trainery", Role::SelectionBar, {1470, 2670, 2220, 360}, AtStart::Hidden),
    picture(ControlId::imgNajeti_Trainery, "imgNajeti_Trainery", Role::HoverBar, {1470, 2670, 2220, 360}, AtStart::Hidden),
    picture(ControlId::imgVybrani2_Programy, "imgVybrani2_Programy", Role::SelectionMarker, {3840, 3240, 165, 165}, AtStart::Hidden),
    label(ControlId::lblProgramy, "lblProgramy", "       Programy", {1440, 3100, 2295, 375}, {11.25, Bold}, kWhite, Qt::AlignLeft, Pointer::Hand, AtStart::Shown),
    picture(ControlId::imgvybrani1_Programy, "imgvybrani1_Programy", Role::SelectionBar, {1470, 3050, 2220, 360}, AtStart::Hidden),
    picture(ControlId::imgNajeti_Programy, "imgNajeti_Programy", Role::HoverBar, {1470, 3040, 2220, 360}, AtStart::Hidden),
    label(ControlId::lblkelvaron, "lblkelvaron", "  Kelvaron:", {4440, 5400, 2295, 255}, {9.75, Bold}, kYellow, Qt::AlignLeft, Pointer::Arrow, AtStart::Hidden),
    label(ControlId::lblTarkun, "lblTarkun", AuthorMailAddress, {6730, 5030, 1935, 255}, {9.75, Regular}, kWhite, Qt::AlignLeft, Pointer::Arrow, AtStart::Hidden),
    picture(ControlId::imgTarkun, "imgTarkun", Role::Highlight, {6600, 5040, 1695, 240}, AtStart::Hidden, Fit::Stretched),
    label(ControlId::lblNavrhy, "lblNavrhy", "  Návrhy na vylepšení:", {4440, 5040, 2295, 255}, {9.75, Bold}, kYellow, Qt::AlignLeft, Pointer::Arrow, AtStart::Hidden),
    label(ControlId::lblTipy, "lblTipy", "       Update", {1440, 2340, 2295, 375}, {11.25, Bold}, kWhite, Qt::AlignLeft, Pointer::Hand, AtStart::Shown),
    picture(ControlId::imgVybrani1_Tipy, "imgVybrani1_Tipy", Role::SelectionBar, {1470, 2290, 2220, 360}, AtStart::Hidden),
    picture(ControlId::imgNajeti_tipy, "imgNajeti_tipy", Role::HoverBar, {1470, 2300, 2220, 360}, AtStart::Hidden),
    picture(ControlId::imgVybrani2_Tipy, "imgVybrani2_Tipy", Role::SelectionMarker, {3840, 2490, 165, 165}, AtStart::Hidden),
    label(ControlId::lblvytvoreno, "lblvytvoreno", "Vytvořeno ve:", {4560, 3360, 1695, 255}, {9.75, Bold}, kYellow, Qt::AlignLeft, Pointer::Arrow, AtStart::Hidden),
    label(ControlId::lblvisual, "lblvisual", DevelopmentTool, {6240, 3360, 1575, 255}, {9.75, Regular}, kWhite, Qt::AlignLeft, Pointer::Arrow, AtStart::Hidden),
    label(ControlId::Label1, "Label1", "Poslední aktualizace: 3.3.2003", {3600, 6840, 6015, 255}, {9.75, Bold}, kWhite, Qt::AlignHCenter, Pointer::Arrow, AtStart::Shown),
    label(ControlId::lblwww, "lblwww", WebHost, {6600, 5390, 1695, 255}, {9.75, Regular}, kWhite, Qt::AlignHCenter, Pointer::Hand, AtStart::Hidden),
    picture(ControlId::imgWWW, "imgWWW", Role::Highlight, {6600, 5400, 1695, 240}, AtStart::Hidden, Fit::Stretched),
    label(ControlId::lblVerze1, "lblVerze1", "1.4", {6240, 3720, 375, 255}, {9.75, Regular}, kWhite, Qt::AlignLeft, Pointer::Arrow, AtStart::Hidden),
    label(ControlId::lblverze, "lblverze", "  Verze:", {4440, 3720, 1695, 255}, {9.75, Bold}, kYellow, Qt::AlignLeft, Pointer::Arrow, AtStart::Hidden),
    picture(ControlId::imgLogo, "imgLogo", Role::Logo, {5500, 1560, 2265, 855}, AtStart::Hidden),
    label(ControlId::lblPelmo, "lblPelmo", AuthorName, {6240, 2640, 1335, 255}, {9.75, Regular}, kWhite, Qt::AlignLeft, Pointer::Arrow, AtStart::Hidden),
    label(ControlId::lblNaprogramoval, "lblNaprogramoval", "Naprogramoval:", {4560, 2640, 1695, 255}, {9.75, Bold}, kYellow, Qt::AlignLeft, Pointer::Arrow, AtStart::Hidden),
    label(ControlId::lblKolik, "lblKolik", "624", {8520, 6000, 495, 255}, {9.75, Bold}, kWhite, Qt::AlignLeft, Pointer::Arrow, AtStart::Hidden),
    label(ControlId::lblCelkem, "lblCelkem", "Celkem položek:", {6720, 6000, 1695, 255}, {9.75, Bold}, kWhite, Qt::AlignRight, Pointer::Arrow, AtStart::Hidden),
    label(ControlId::lblInfo, "lblInfo", "Info", {6480, 270, 975, 255}, {9, Bold}, kWhite, Qt::AlignHCenter, Pointer::Hand, AtStart::Shown),
    picture(ControlId::imgInfo, "imgInfo", Role::Highlight, {6480, 270, 975, 240}, AtStart::Hidden),
    label(ControlId::lblDemoverze, "lblDemoverze", "       Demoverze", {1440, 1590, 2295, 375}, {11.25, Bold}, kWhite, Qt::AlignLeft, Pointer::Hand, AtStart::Shown),
    label(ControlId::lblPlne, "lblPlne", "       Plné hry", {1440, 1980, 2295, 375}, {11.25, Bold}, kWhite, Qt::AlignLeft, Pointer::Hand, AtStart::Shown),
    label(ControlId::lblRecenze, "lblRecenze", "       Recenze", {1440, 3936, 2295, 375}, {11.25, Bold}, kWhite, Qt::AlignLeft, Pointer::Hand, AtStart::Shown),
    label(ControlId::lblStory, "lblStory", "       Story", {1440, 5450, 2295, 375}, {11.25, Bold}, kWhite, Qt::AlignLeft, Pointer::Hand, AtStart::Shown),
    label(ControlId::lblNavody, "lblNavody", "       Návody", {1440, 4680, 2295, 375}, {11.25, Bold}, kWhite, Qt::AlignLeft, Pointer::Hand, AtStart::Shown),
    label(ControlId::lblPreview, "lblPreview", "       Preview", {1440, 4320, 2295, 375}, {11.25, Bold}, kWhite, Qt::AlignLeft, Pointer::Hand, AtStart::Shown),
    label(ControlId::lblhardware, "lblhardware", "       Hardware", {1440, 5050, 2295, 375}, {11.25, Bold}, kWhite, Qt::AlignLeft, Pointer::Hand, AtStart::Shown),
    picture(ControlId::imgvybrani2_Recenze, "imgvybrani2_Recenze", Role::SelectionMarker, {3840, 4080, 165, 165}, AtStart::Hidden),
    picture(ControlId::imgvybrani2_navody, "imgvybrani2_navody", Role::SelectionMarker, {3840, 4830, 165, 165}, AtStart::Hidden),
    picture(ControlId::imgVybrani2_Preview, "imgVybrani2_Preview", Role::SelectionMarker, {3840, 4450, 165, 165}, AtStart::Hidden),
    picture(ControlId::imgVybrani2_Hardware, "imgVybrani2_Hardware", Role::SelectionMarker, {3840, 5200, 165, 165}, AtStart::Hidden),
    picture(ControlId::imgVybrani2_Story, "imgVybrani2_Story", Role::SelectionMarker, {3840, 5580, 165, 165}, AtStart::Hidden),
    picture(ControlId::imgVybrani1_Recenze, "imgVybrani1_Recenze", Role::SelectionBar, {1470, 3890, 2220, 360}, AtStart::Hidden),
    picture(ControlId::imgVybrani1_Navody, "imgVybrani1_Navody", Role::SelectionBar, {1470, 4640, 2220, 360}, AtStart::Hidden),
    picture(ControlId::imgvybrani1_Preview, "imgvybrani1_Preview", Role::SelectionBar, {1470, 4260, 2220, 360}, AtStart::Hidden),
    picture(ControlId::imgVybrani1_Hardware, "imgVybrani1_Hardware", Role::SelectionBar, {1470, 5010, 2220, 360}, AtStart::Hidden),
    picture(ControlId::imgVybrani1_Story, "imgVybrani1_Story", Role::SelectionBar, {1470, 5390, 2220, 360}, AtStart::Hidden),
    picture(ControlId::imgnajeti_recenze, "imgnajeti_recenze", Role::HoverBar, {1470, 3880, 2220, 360}, AtStart::Hidden),
    picture(ControlId::imgNajeti_Navody, "imgNajeti_Navody", Role::HoverBar, {1470, 4630, 2220, 360}, AtStart::Hidden),
    picture(ControlId::imgNajeti_Preview, "imgNajeti_Preview", Role::HoverBar, {1470, 4260, 2220, 360}, AtStart::Hidden),
    picture(ControlId::imgnajeti_Hardware, "imgnajeti_Hardware", Role::HoverBar, {1470, 5010, 2220, 360}, AtStart::Hidden),
    picture(ControlId::imgnajeti_Story, "imgnajeti_Story", Role::HoverBar, {1470, 5380, 2220, 360}, AtStart::Hidden),
    label(ControlId::lblHledany, "lblHledany", "  Hledaný text:", {4320, 935, 2175, 255}, {9.75, Bold}, kWhite, Qt::AlignLeft, Pointer::Arrow, AtStart::Shown),
    picture(ControlId::imgVybrani2_Plne, "imgVybrani2_Plne", Role::SelectionMarker, {3840, 2110, 165, 165}, AtStart::Hidden),
    picture(ControlId::imgVybrani1_Plne, "imgVybrani1_Plne", Role::SelectionBar, {1470, 1920, 2220, 360}, AtStart::Hidden),
    picture(ControlId::imgNajeti_Plne, "imgNajeti_Plne", Role::HoverBar, {1470, 1920, 2220, 360}, AtStart::Hidden),
    label(ControlId::lblKonec, "lblKonec", "Konec", {7680, 270, 975, 255}, {9, Bold}, kWhite, Qt::AlignHCenter, Pointer::Hand, AtStart::Shown),
    picture(ControlId::imgkonec, "imgkonec", Role::Highlight, {7680, 270, 975, 240}, AtStart::Hidden),
    picture(ControlId::imgVybrani1_Dem, "imgVybrani1_Dem", Role::SelectionBar, {1470, 1550, 2220, 360}, AtStart::Hidden),
    picture(ControlId::imgVybrani2_Dem, "imgVybrani2_Dem", Role::SelectionMarker, {3840, 1740, 165, 165}, AtStart::Hidden),
    picture(ControlId::imgNajeti_Dem, "imgNajeti_Dem", Role::HoverBar, {1470, 1550, 2220, 360}, AtStart::Hidden),
    picture(ControlId::Image1, "Image1", Role::Background, {0, 0, 9600, 7200}, AtStart::Shown),
    textBox(ControlId::txthledat, "txthledat", {5880, 935, 2415, 285}, AtStart::Shown),
    listBox(ControlId::lstSeznam, "lstSeznam", {4440, 1880, 4425, 3930}, Pointer::Hand, AtStart::Hidden),
    optionButton(ControlId::optSearchType1, "optSearchType(1)", "First matching", {0, 3240, 1455, 255}, AtStart::Hidden),
    optionButton(ControlId::optSearchType0, "optSearchType(0)", "Exact match", {0, 3480, 1455, 255}, AtStart::Hidden),
}};
// clang-format on

constexpr bool inControlIdOrder()
{
    // This is constexpr so that the compiler runs the check. It stops at the first row whose id
    // differs from its position.
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (indexOf(kControls[i].id) != i)
            return false;
    return true;
}
// Moving a row, or reordering ControlId without moving its row, fails the build here instead of
// making control() return the wrong row.
static_assert(inControlIdOrder(), "one row a control, in the order of ControlId");

}  // namespace

// Rows come in ControlId order: labels and pictures front to back with Image1 last among them,
// then txthledat, lstSeznam and the two option buttons in tab order.
const std::array<Control, kControlCount>& controls()
{
    // The table is constexpr at namespace scope, so the reference stays valid for the whole
    // program.
    return kControls;
}

const Control& control(ControlId id)
{
    // Plain indexing is correct because of the static_assert above. The id must be a real control
    // and not ControlId::Count, since std::array::operator[] does not check bounds.
    return kControls[indexOf(id)];
}

int toPixels(int twips)
{
    // The division is done in double, not int, so the fraction survives to be rounded. std::lround
    // goes to the nearest pixel, with halves rounded away from zero.
    return static_cast<int>(std::lround(twips / double(kTwipsPerPixel)));
}

// Converts a whole Place, given in twips, into a pixel QRect.
QRect toPixels(const Place& place)
{
    // The near edges are rounded as positions; x and y are kept so they can be subtracted from the
    // rounded far edges.
    const int x = toPixels(place.left);
    const int y = toPixels(place.top);
    // Width and height come from the rounded far edges rather than from rounding the size, so
    // controls that share an edge in twips also share it in pixels. In pixel units, a left edge at
    // 10.4 with a width of 10.4 rounds to x 10 and a right edge of 21 (from 20.8), giving a width
    // of 11, where rounding the width alone would give 10.
    return QRect(x, y, toPixels(place.left + place.width) - x, toPixels(place.top + place.height) - y);
}

int fontPixelSize(double points)
{
    // A point is 1/72 inch and the screen is taken at 96 pixels an inch, so a size grows by 4/3.
    // The four sizes in the table map exactly: 8.25 gives 11, 9 gives 12, 9.75 gives 13 and 11.25
    // gives 15.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

}  // namespace design
