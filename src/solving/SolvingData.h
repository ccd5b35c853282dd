#pragma once
// The main window's solving state that lives beside the cursor of PlayerWndData:
// the remembered rows of the two clue lists, the pixel corner of the cell last
// highlighted or erased, the speech switch and the race clock. PlayerWnd derives
// from it, so the fields read as PlayerWnd::arow, PlayerWnd::ptime and so on.

// The two clue lists of the main window.
enum class ClueList { Across, Down };

struct SolvingData {
    int arow = 0;            // Across row selected when that list last lost the focus (-1 none)
    int drow = 0;            // the same for the Down list
    double cursx = 0;        // pixel corner in Globals::Buffpicture of the cell last
    double cursy = 0;        //   highlighted or erased
    // The selected clue's first-cell highlight is in the grid picture; a redraw of the
    // window (paint, resize, activation) paints it again, the next change of the
    // grid's content drops it.
    bool firstCellHighlighted = false;
    bool SpeechActive = false;  // speak the clue when a clue row is selected
    bool starttimer = false;    // the race clock counts
    int ptime = 0;              // seconds counted by the race clock
};
