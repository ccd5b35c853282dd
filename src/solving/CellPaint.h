#pragma once
// Single cells painted straight into the grid picture between full drawings: the
// highlight of the current word's first cell after a clue is selected, and the cell
// that Backspace erases. Positions are in the picture's logical pixels.

#include <QColor>
#include <QImage>
#include <QString>

// Sets a font's size so that it is `pixels` high on `device` (1 point = 1 pixel at
// the 72 dpi of a plain picture).
class QFont;
class QPaintDevice;
void setFontPixels(QFont& font, double pixels, const QPaintDevice& device);

// The fill of the first-cell highlight: the hue and value of the system highlight
// colour at full saturation.
QColor firstCellFill(const QColor& systemHighlight);

// The first-cell highlight of a selected clue: a filled cell, its grey frame, its clue
// number (when above 0) and the player's letter (when not empty). `wide` is a main
// window of 1380 points or more.
void paintFirstCellHighlight(QImage& picture, double x, double y, int xbox, int ybox, int number,
                             const QString& letter, bool wide, const QColor& systemHighlight);

// Colours of the cell that Backspace erases.
struct EraseColours {
    QColor fill;       // the emptied cell
    QColor frame;      // its frame
    QColor firstCell;  // the word's first cell when the entry is back at its start
};
EraseColours eraseColours(bool acrossList, bool dark, const QColor& systemHighlight);

// Repaints the erased cell: fill and frame, then, for a numbered cell, the first-cell
// highlight when `backAtStart` and the clue number (12 points when `bigNumber`, else 8).
void paintErasedCell(QImage& picture, double x, double y, int xbox, int ybox, int number,
                     bool backAtStart, bool bigNumber, const EraseColours& colours);
