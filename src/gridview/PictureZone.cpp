#include "gridview/PictureZone.h"

#include "platform/Platform.h"

#include <algorithm>

namespace gridview {

bool inPictureZone(int zone, int x, int y, int xzone, int yzone)
{
    // Every fixed zone is 7 columns by 8 rows; the centre one moves with the grid's size.
    const int c = (limits::kMaxX - xzone) / 2;
    const int d = (limits::kMaxY - yzone) / 2;
    int left = 0, top = 0;
    switch (zone) {
    case 1: left = 1; top = 1; break;
    case 2: left = xzone - 6; top = 1; break;
    case 3: left = 10 - c; top = 7 - d; break;
    case 4: left = 1; top = yzone - 7; break;
    case 5: left = xzone - 6; top = yzone - 7; break;
    default: return false;
    }
    return x >= left && x <= left + 6 && y >= top && y <= top + 7;
}

void SetGraphicLocation(Globals& g, PlayerWndData& w, platform::Random& rnd)
{
    g.rsMyModule = QStringLiteral("SetGraphicLocation");
    const int code = g.gposition;
    if (code < 0 || code > 6) return;
    // A grid beyond the arrays' bounds is walked only as far as the arrays go.
    const int cols = std::min(g.xzone, limits::kMaxX);
    const int rows = std::min(g.yzone, limits::kMaxY);
    for (int y = 1; y <= rows; ++y) {
        for (int x = 1; x <= cols; ++x) {
            int zone = code;
            if (code == 6) zone = std::clamp(int(5.0 * rnd.uniform() + 1.0), 1, 5);
            w.playgrid[x][y] = inPictureZone(zone, x, y, g.xzone, g.yzone) ? 1 : 0;
        }
    }
}

void SetGraphicLocation(Globals& g, PlayerWndData& w)
{
    SetGraphicLocation(g, w, platform::random());
}

}  // namespace gridview
