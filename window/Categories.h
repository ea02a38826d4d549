#pragma once
#include "window/ControlId.h"

#include <array>

// What a category click does besides loading: the first block of five sets
// the count to "0" before it clears the list; rows 1, 2, 9 and 10 also hide
// the hover bar of row 6 ("Recenze").
enum class CountFirst { Zero, Kept };
enum class RecenzeHover { Hidden, Kept };

// The ten categories of the menu, top to bottom.
struct Category {
    ControlId label;
    const char* file;  // joined directly to the program's directory
    ControlId hoverBar;
    ControlId selectionBar;
    ControlId selectionMarker;
    CountFirst countFirst;
    RecenzeHover recenzeHover;
};

constexpr std::size_t kCategoryCount = 10;
const std::array<Category, kCategoryCount>& categories();

// The row of a menu label.
const Category& categoryOf(ControlId menuLabel);
