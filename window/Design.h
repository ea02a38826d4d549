#pragma once
#include "window/ControlId.h"

#include <QRect>
#include <QRgb>
#include <array>

// The window's design as data: one row a control, in the order of
// ControlId. Places and sizes are in twips (15 to a pixel at 96 dpi).
namespace design {

enum class Kind { Label, Picture, ListBox, TextBox, OptionButton };
enum class Art { None, Background, Start, Logo, Photo, HoverBar, SelectionBar, SelectionMarker, Highlight };
enum class Align { Left, Right, Center };
enum class Pointer { Arrow, Hand, Text };

struct Font {
    double points = 0;  // 0: the platform's default control font
    bool bold = false;
    int charset = 238;
};

struct Control {
    ControlId id;
    const char* name;     // objectName of the widget
    Kind kind;
    const char* caption;  // UTF-8; labels and option buttons
    int left, top, width, height;  // twips
    Font font;
    QRgb color;           // text colour of labels
    Align align;
    Pointer cursor;
    bool visible;         // at start
    Art art;
    bool stretch;         // pictures: stretch to the control's size
};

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
QRect toPixels(int left, int top, int width, int height);
int fontPixelSize(double points);

}  // namespace design
