#pragma once

// How the window and its controls read through assistive technology (a
// screen reader, over the desktop's accessibility bus):
// - a label reads as its caption, exactly as shown; a label that a click acts
//   on is a button or a link that can be pressed, and pressing it does what
//   a click does;
// - pictures are decoration and are left out;
// - the list, the search box and the option buttons read as Qt reads them.
// Installs the interfaces for our controls; call it before the window is
// made. Calling it again changes nothing.
void installAccessibleControls();
