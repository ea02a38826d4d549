#pragma once

namespace platform {

// Ends the program at once with exit status 0: the event loop stops before
// it takes another event, and no further handler runs.
void endProgram();

}  // namespace platform
