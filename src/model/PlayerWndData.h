#pragma once
// The main window's own puzzle data: the solving cursor, the per-word player
// entries, the picture-zone marks and the cell corners of the last drawing.
// PlayerWnd derives from this struct, so these read as PlayerWnd::playpick etc.;
// window-free code takes a PlayerWndData& so that it can be tested without a window.

#include "model/Globals.h"

struct PlayerWndData {
    // The player's entry per placed word, slot i for word i (slot 0 unused).
    std::array<QString, limits::kMaxEntries + 1> playwords{};
    // 1 marks a cell of the picture zone.
    CellArray<int> playgrid{};
    // 1 shows the player's letters in upper case, 0 in lower case.
    int plettercase = 1;
    // 1 while the answers are shown in the grid (only the answer-password sheet sets it).
    int showsolution = 0;

    // Solving cursor
    int playpick = 0;       // current placed word, 0 none
    int playdir = 0;        // 1 down, 2 across
    int currentletter = 0;  // typing position within the word
    int letterlength = 0;   // letters typed
    int answerlength = 0;   // length of the current answer

    // Pixel corner of every cell as last drawn, and the on-screen cell size.
    CellArray<int> pgridx{};
    CellArray<int> pgridy{};
    int xbox = 0;
    int ybox = 0;
};
