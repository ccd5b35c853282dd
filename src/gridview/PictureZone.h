#pragma once
// The picture zone: the block of cells that a puzzle's picture takes, marked one
// cell at a time in the main window's playgrid (1 zone cell, 0 any other cell).

#include "model/Globals.h"
#include "model/PlayerWndData.h"

namespace platform {
class Random;
}

namespace gridview {

// True when cell (x, y) lies inside fixed zone 1..5 of a grid of xzone x yzone cells:
// 1 top left, 2 top right, 3 centre, 4 bottom left, 5 bottom right, each 7 columns by
// 8 rows and clipped to the grid. Any other code holds no cell.
bool inPictureZone(int zone, int x, int y, int xzone, int yzone);

// Marks the zone of g.gposition in w.playgrid for every cell of the grid (at most
// 25 x 20): 0 clears the marks, 1..5 mark that zone, 6 draws a zone 1..5 anew for
// every cell from rnd, any other code leaves the marks as they are. Stores
// "SetGraphicLocation" in g.rsMyModule.
void SetGraphicLocation(Globals& g, PlayerWndData& w, platform::Random& rnd);
// The same with the platform's random source.
void SetGraphicLocation(Globals& g, PlayerWndData& w);

}  // namespace gridview
