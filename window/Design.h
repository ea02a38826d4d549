#pragma once
#include "assets/EmbeddedPictures.h"
#include "window/ControlId.h"

#include <QRect>
#include <QRgb>
#include <array>

// The window's design as data: one row a control, in the order of
// ControlId, each made by the builder of its kind below. Places and sizes
// are in twips (15 to a pixel at 96 dpi).
namespace design {

enum class Kind { Label, Picture, ListBox, TextBox, OptionButton };
enum class Pointer { Arrow, Hand, Text };
// Whether the control shows when the window first shows.
enum class AtStart { Shown, Hidden };
// A picture at its own pixel size from the control's top left corner, or
// stretched to the control's size.
enum class Fit { OwnSize, Stretched };
enum class Weight { Regular, Bold };

struct Place {
    int left, top, width, height;  // twips
};

struct Font {
    double points = 0;  // 0: the platform's default control font
    Weight weight = Weight::Regular;
};

struct Control {
    ControlId id{};
    const char* name = nullptr;  // objectName of the widget
    Kind kind{};
    Place place{};
    AtStart atStart{};
    Pointer cursor = Pointer::Arrow;
    const char* caption = nullptr;  // UTF-8; labels and option buttons
    Font font;                      // labels and windowed controls
    QRgb color = 0;                 // text colour of labels
    Qt::AlignmentFlag align = Qt::AlignLeft;
    embedded::Role picture = {};  // pictures
    Fit fit = Fit::OwnSize;       // pictures
};

// What every row has; the builders below add what their kind has.
constexpr Control row(ControlId id, const char* name, Kind kind, Place place, AtStart atStart)
{
    Control c{};
    c.id = id;
    c.name = name;
    c.kind = kind;
    c.place = place;
    c.atStart = atStart;
    return c;
}

constexpr Control label(ControlId id, const char* name, const char* caption, Place place, Font font, QRgb color,
                        Qt::AlignmentFlag align, Pointer cursor, AtStart atStart)
{
    Control c = row(id, name, Kind::Label, place, atStart);
    c.caption = caption;
    c.font = font;
    c.color = color;
    c.align = align;
    c.cursor = cursor;
    return c;
}

constexpr Control picture(ControlId id, const char* name, embedded::Role picture, Place place, AtStart atStart,
                          Fit fit = Fit::OwnSize)
{
    Control c = row(id, name, Kind::Picture, place, atStart);
    c.picture = picture;
    c.fit = fit;
    return c;
}

constexpr Control listBox(ControlId id, const char* name, Place place, Pointer cursor, AtStart atStart)
{
    Control c = row(id, name, Kind::ListBox, place, atStart);
    c.cursor = cursor;
    return c;
}

constexpr Control textBox(ControlId id, const char* name, Place place, AtStart atStart)
{
    Control c = row(id, name, Kind::TextBox, place, atStart);
    c.cursor = Pointer::Text;
    return c;
}

constexpr Control optionButton(ControlId id, const char* name, const char* caption, Place place, AtStart atStart)
{
    Control c = row(id, name, Kind::OptionButton, place, atStart);
    c.caption = caption;
    return c;
}

constexpr int kTwipsPerPixel = 15;

// Window properties.
inline constexpr const char* kCaption = "KV - Databáze";
constexpr int kClientWidthTwips = 9615;
constexpr int kClientHeightTwips = 7200;
constexpr QRgb kBackColor = 0x010042;      // RGB 1, 0, 66
constexpr QRgb kMailBackColor = 0x601F41;  // RGB 96, 31, 65, lblmail when opaque

const std::array<Control, kControlCount>& controls();
const Control& control(ControlId id);

// Pixel geometry of a place in twips: edges are rounded, so controls that
// touch in twips touch in pixels too.
int toPixels(int twips);
QRect toPixels(const Place& place);
int fontPixelSize(double points);

}  // namespace design
