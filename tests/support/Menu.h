#pragma once
#include "window/ControlId.h"

#include <QString>

#include <array>

// The category menu as the window's design gives it, top to bottom: the
// tests' own copy, so that what a test expects of a category comes from
// here and not from the table the program reads.
struct MenuRow {
    ControlId label;
    const char* catalogue;  // the file in "Data"
    ControlId hoverBar;
    ControlId selectionBar;
    ControlId selectionMarker;
};

const std::array<MenuRow, 10>& menu();

// The row of a menu label, 0 for the top one; -1 for any other control.
int rowOf(ControlId control);
// The catalogue file a menu label reads, e.g. "Dema.dat".
QString catalogueOf(ControlId menuLabel);
// A control's name, as the window names its widget.
QString nameOf(ControlId control);
