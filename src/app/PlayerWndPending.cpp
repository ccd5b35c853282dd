// Placeholder bodies of the main window's calls into windows that later work builds:
// the results window. Each caller
// already makes its checks and refusals; the owner of each window replaces its
// placeholder here with the real call and deletes this note when none is left.
#include "app/PlayerWnd.h"

#include "model/Globals.h"

// ---- Printing and results ---------------------------------------------------------------

