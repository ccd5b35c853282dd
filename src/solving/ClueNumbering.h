#pragma once
// Clue numbering and the rows of the two clue lists.
//
// pcluenum gives every start cell of the loaded puzzle its number (1, 2, 3 ... in
// reading order, one number per start cell for both directions) and builds the clue
// tables of Globals: clnum per cell, and per list the rows in number order with the
// number (aq / dq) and the placed word (acl / dcl) of each row. Row i of a list is
// shown at list position i - 1; entry 0 of every table stays 0.

#include "model/Globals.h"
#include "solving/SolvingData.h"

#include <QList>
#include <QString>

// Rebuilds Globals::clnum, ac, dc, aq, dq, acl and dcl from the placed words.
// A row is made only for a word that is there: a cell gets a Down row when a down
// word starts in it and an Across row when an across word does. A cell where three
// or more words start, or whose letter is empty, gets no number.
void pcluenum(Globals& g);

// One row of a clue list as the list shows it.
struct ClueRow {
    QString number;  // the clue number in decimal digits
    QString clue;    // the clue text of the row's placed word
    int word = 0;    // the placed word of the row
};

// The rows of one list, from the clue tables of the last numbering.
QList<ClueRow> clueRows(const Globals& g, ClueList list);

// Number of rows of a list (Globals::ac or dc).
int clueRowCount(const Globals& g, ClueList list);

// The placed word of the row at list position `position` (0 = top row); 0 when the
// position is no row of the list or its word is not a placed word.
int clueRowWord(const Globals& g, ClueList list, int position);
