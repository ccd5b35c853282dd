// The main window's way into the auto-create window (the New tool, after its
// unsaved-changes prompt).
#include "app/PlayerWnd.h"
#include "generator/ui/AutoDictWnd.h"

void PlayerWnd::openAutoCreateWindow() { AutoDictWnd::instance(this)->Show(); }
