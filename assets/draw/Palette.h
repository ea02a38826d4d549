// Colours and places shared by the pictures. The window lays its controls
// over the background at fixed pixel places, so the background's tabs,
// knobs and panel have to line up with them; everything here is in pixels.
#pragma once

#include <QColor>
#include <array>

namespace kvart {

// Ground and left strip of the background.
inline const QColor kNavyGround{25, 34, 99};
inline const QColor kStrip{1, 0, 65};
inline const QColor kDoubleLineBlue{64, 104, 214};
inline constexpr int kStripWidth = 107;

// The thin double line at the end of the left strip; the second line is the
// strip's last column. The hover and selection bars repeat it at the same
// window columns. The bands of the bars are at least three or four pixels
// wide so that their colours survive JPEG's halved colour resolution.
inline constexpr int kDoubleLineX1 = 101;
inline constexpr int kDoubleLineX2 = 106;

// Menu rows: one tab per row, a bar picture over the tab, a knob to the right.
inline constexpr int kBarLeft = 98;
inline constexpr int kBarWidth = 148;
inline constexpr int kBarHeight = 24;
inline constexpr std::array<int, 10> kRowTops{103, 128, 153, 178, 203, 259, 284, 309, 334, 359};
inline constexpr int kMarkerLeft = 256;
inline constexpr int kMarkerSize = 11;
inline constexpr std::array<int, 10> kMarkerTops{116, 141, 166, 191, 216, 272, 297, 322, 347, 372};
// The knob is wider than the marker so that the marker's square corners
// also fall on flat knob grey.
inline constexpr double kKnobRadius = 8.0;

inline const QColor kKnobGrey{170, 172, 182};
inline const QColor kKnobEdge{84, 88, 108};
inline const QColor kBarLineGrey{160, 162, 172};

// Bars and highlights.
inline const QColor kPlum{96, 31, 65};
inline const QColor kPlumDark{68, 21, 46};
inline const QColor kPlumLight{126, 46, 88};
inline const QColor kRed{208, 7, 0};
inline const QColor kRedLight{231, 7, 0};
inline const QColor kRedDark{181, 6, 1};

// Panel on the right.
inline const QColor kPanelGreyTop{212, 214, 222};
inline const QColor kPanelGreyBottom{178, 182, 194};
inline const QColor kPanelEdge{112, 116, 134};
inline const QColor kSlate{56, 68, 98};
inline const QColor kSlateEdge{34, 42, 66};

// Title logo.
inline const QColor kLogoYellow{255, 214, 0};
inline const QColor kLogoWhite{255, 255, 255};
inline const QColor kLogoOutlineRed{208, 7, 0};

}  // namespace kvart
