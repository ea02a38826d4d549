#pragma once
#include "window/ControlId.h"

#include <array>

// The ten categories of the menu, top to bottom. The first block of five
// sets the count to "0" before loading; rows 1, 2, 9 and 10 also hide the
// hover bar of row 6 ("Recenze").
struct Category {
    ControlId label;
    const char* file;  // joined directly to the program's directory
    ControlId hoverBar;
    ControlId selectionBar;
    ControlId selectionMarker;
    bool countZeroFirst;
    bool hidesRecenzeHover;
};

constexpr std::size_t kCategoryCount = 10;
const std::array<Category, kCategoryCount>& categories();
