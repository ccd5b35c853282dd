#pragma once
// The grid view: the whole puzzle rendered off-screen from the puzzle state, and the
// empty grid shown while no puzzle is loaded. The renderers are plain functions of
// the state and the drawing surroundings (canvas size, window width, appearance,
// device pixel ratio); they return the picture and the cell geometry and never touch
// a window or show a message. The entry points drawgrid / drawgrid1 apply a result to
// the state the way the main window expects.

#include "model/Globals.h"
#include "model/PlayerWndData.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace gridview {

// The look the grid is drawn in.
struct Appearance {
    bool dark = false;
    QColor highlight = QColor(0, 120, 215);  // the system's selection colour
};

// Everything a drawing needs besides the puzzle state.
struct RenderInput {
    QSize canvas;                // grid canvas size in logical pixels
    int windowWidth = 0;         // main window width; below 1380 the text is small
    Appearance appearance;
    qreal devicePixelRatio = 1.0;
};

struct RenderResult {
    // The drawing, devicePixelRatio() set, canvas-sized in logical pixels.
    QImage picture;
    // Cell size in logical pixels (0 when the grid size is 0 or less).
    int xbox = 0;
    int ybox = 0;
    // Top-left corner of every cell in logical pixels. Starts as a copy of the
    // caller's arrays; a drawing of a loaded puzzle overwrites the cells of its range.
    CellArray<int> pgridx{};
    CellArray<int> pgridy{};
    bool cornersWritten = false;
    // True when the empty grid was drawn in place of a puzzle.
    bool emptyView = false;
    // A first-letter peek found no current word: the peek mode must drop to 0 and
    // the player be told "Select a clue first".
    bool selectClueFirst = false;
};

// Window width from which the grid uses its large text.
inline constexpr int kWideWindow = 1380;

inline constexpr const char* kSelectClueFirst = "Select a clue first";

// Reads the appearance and the screen's pixel ratio from the platform services.
RenderInput currentInput(QSize canvas, int windowWidth);

// The loaded puzzle (or the empty grid while totalwords <= 0). Pure: reads only.
// `recycled` may hand over the previous drawing: when it has the size needed and
// nothing else holds it, its memory is drawn over instead of allocating anew (every
// pixel is covered again).
RenderResult render(const Globals& g, const PlayerWndData& w, const RenderInput& in, QImage recycled = {});

// The empty grid: background, 25 x 20 frames and, while totalwords is 0, the logo.
// Pure; the result's corners are the caller's, unchanged.
RenderResult renderEmpty(const Globals& g, const PlayerWndData& w, const RenderInput& in,
                         QImage recycled = {});

// The application's logo picture (":/images/logo.png"), loaded on first use.
const QImage& logoPicture();

// Entry points for the main window. Each stores "drawgrid" in rsMyModule, renders,
// puts the picture into g.Buffpicture and the geometry into w. drawgrid also ends a
// first-letter peek that has no current word (hints 0) and then shows
// "Select a clue first" through the platform's plain message box, after the picture
// is complete. The caller invalidates the canvas.
RenderResult drawgrid(Globals& g, PlayerWndData& w, const RenderInput& in);
RenderResult drawgrid1(Globals& g, PlayerWndData& w, const RenderInput& in);

}  // namespace gridview
