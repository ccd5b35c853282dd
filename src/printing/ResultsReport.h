#pragma once
// The printed results report: a first page with the title, the student's name and six
// score lines and, when asked for, the "Review Clues" section that runs on over as many
// further pages as it needs. It draws straight onto the printer graphics at fixed
// positions in points (72 per inch), in "Times" throughout.

#include "printing/Results.h"

#include <functional>

class Graphics;
class QObject;
struct Globals;

namespace resultsreport {

// Draws the heading of continuation page `pageNumber` (2 for the first one) and leaves
// the graphics at "Times" 12 points, black, not underlined.
using ContinuationHeading = std::function<void(Graphics& g, int pageNumber)>;
// Shows the page-setup dialog for a printer setup string; true when confirmed, and the
// string then holds the new setup.
using PageSetupDialog = std::function<bool(QString& setup)>;

// The left edge of the score lines: 40 points inside a 520-point block centred on a
// page `width` wide. On a page narrower than that block it stays 40 points in, so that
// the review clues' numbers (20 points further left) stay on the paper.
int scoreLeft(double width);
// The width the review clues wrap to: 480 points, less on a page too narrow for it.
int clueWrapWidth(double width);

// The first page, on the sheet the graphics shows.
void drawFirstPage(Graphics& g, const Globals& globals, const MarkResult& r);

// The review clues from the current sheet on; begins a new sheet, headed by
// `heading`, whenever the next clue would start below the page less 20 points.
// `pagebottom` receives that limit.
void drawReviewClues(Graphics& g, const MarkResult& r, qint64& pagebottom, const ContinuationHeading& heading);

// One print job of the report: a printer setup from Globals::settings (with no stored
// setup the page-setup dialog is asked once, and a confirmed setup is kept there), the
// print dialog attached to `parent`, then the first page and, for report type 2, the
// review clues. A cancelled print dialog prints nothing. When `pageSetup` is empty the
// printer's own page-setup dialog is used.
void print(Globals& globals, const MarkResult& r, int reporttype, qint64& pagebottom, QObject* parent,
           const ContinuationHeading& heading, const PageSetupDialog& pageSetup = {});

}  // namespace resultsreport
