#pragma once
// Where the main window opens, and the window-bounds file "ZDP7Win" in the
// preferences folder: four decimal lines, the window's width, height, top and left.
// Pure computations here; the main window applies them (PlayerWnd::initwindow) and
// writes the file when the application quits (SaveWin).

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace placement {

inline constexpr char kBoundsFileName[] = "ZDP7Win";

struct Bounds {
    int width = 0;
    int height = 0;
    int top = 0;
    int left = 0;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

struct SizeLimits {
    int minWidth = 900;
    int minHeight = 600;
    int maxWidth = 3200;
    int maxHeight = 1800;
};

// The window's place: left and top as real numbers (the default placement centres
// with halves), width and height whole.
struct Placement {
    double left = 0;
    double top = 0;
    int width = 0;
    int height = 0;
    bool stored = false;  // true when the stored bounds were used
};

// The four lines of a bounds file; nothing when the text does not hold exactly four
// whole decimal numbers (blank lines around them are ignored).
std::optional<Bounds> parseBounds(const QString& text);
QString formatBounds(const Bounds& b);

// avail * 0.7 in double precision, truncated toward zero.
int seventyPercent(int avail);
// avail * 0.95 truncated, never below the minimum width.
int maximumWidth(int availWidth, int minWidth);

// True when bounds (as the window would report them, within the limits) lie on the
// available area: left + width <= AW, top + chrome + height <= AH, left >= 0 and
// top >= 0. The stored height is that of the content area; `chrome` is the height of
// the menu bar and toolbar above it, which the window adds to it. The area's own left
// and top do not enter: a stored place under a top panel or a left dock passes, and
// keepOnScreen moves it onto the area.
bool onScreen(const Bounds& b, const QRect& avail, int chrome = 0);

// The place of the main window: the stored bounds when they are given and on the
// screen, else the default placement (70 % of the available area, centred across,
// top at min(AT + (AT + AH - h) / 2, 2 * AT)).
Placement place(const std::optional<Bounds>& stored, const QRect& avail, const SizeLimits& limits,
                int chrome = 0);

// Where a window of `frame` size at `pos` lies wholly on the available area, in screen
// coordinates (the area may start right of a left dock and below a top panel): moved
// left or up only as far as its right or bottom edge reaches past the area's, and
// right or down onto the area when it starts left of it or above it. A window larger
// than the area gets the area's top-left corner. The main window keeps its stored top
// and left but opens at 70 % of the area, which can be larger than the size that was
// stored.
QPoint keepOnScreen(const QPoint& pos, const QSize& frame, const QRect& avail);

// Reads and writes the bounds file in `folder`. The write is atomic; false when the
// folder or the file cannot be written.
std::optional<Bounds> readBoundsFile(const QString& folder);
bool writeBoundsFile(const QString& folder, const Bounds& b);

}  // namespace placement
