#pragma once
// The player's typefaces in one place. The program names two faces, "Times" and
// "Arial", and draws printed text without a font name in the page's default face;
// each is mapped here to one installed family from a package that script/bootstrap
// installs, so the grid, the forms and the printed pages look the same on every
// machine and the same role draws the same face on screen and on paper.
//
// When the family is missing, the font falls back to the face the program names and
// then to the nearest face of the same kind (serif or sans serif): the program runs
// on, and missingFonts() names the package to install.
// Window-free (Qt Gui only).

#include <QFont>
#include <QString>
#include <QStringList>

#include <span>

namespace platform {

// What a font is used for.
enum class FontRole {
    GridLetters,         // letters of the grid on screen
    GridNumbers,         // clue numbers of the grid on screen
    FormLabels,          // captions of the main window: list headings, current clue, hint count
    ClueLists,           // the Across and Down clue lists
    AboutWindow,         // the About window's tabs and name
    PasswordSheet,       // the answer-password sheet
    AutoCreateWindow,    // the labels of the auto-create window
    PrintOptionsWindow,  // the print options window
    ResultsWindow,       // the results window
    PrintedGridNumbers,  // clue numbers of the printed grid
    PrintedGridLetters,  // letters of the printed grid
    PrintedHeadings,     // title, instructions and column headings of the printed crossword
    PrintedClueColumns,  // the clues of the printed crossword
    ResultsReport,       // the printed results report
};

// A face the program names, and the installed family that draws it.
struct Typeface {
    const char* name;        // as the program names it: "Times", "Arial"; "" for the page default
    const char* family;      // the installed family: "Liberation Serif"
    const char* package;     // the Debian package that installs it
    QFont::StyleHint kind;   // the nearest kind when the family is missing
};

struct FontRoleEntry {
    FontRole role;
    const char* title;       // "grid letters"
    const char* faceName;    // the face the program names for it ("" = page default)
    bool printed;            // drawn on paper (else on screen)
};

// Every role with the face it uses.
std::span<const FontRoleEntry> fontRoles();
const FontRoleEntry& fontRoleEntry(FontRole role);

// The typeface for a face name the program uses: "Times", "Arial", or "" for the page
// default. nullptr for any other name.
const Typeface* typeface(const QString& name);
const Typeface& typeface(FontRole role);
// The face name the program uses for a role ("Times", "Arial", "" = page default),
// for code that names fonts, such as the printer graphics.
QString faceName(FontRole role);

// The font of a role (or of a face name) at the default size, not bold. A name that is
// not in the table is asked for as it stands.
QFont font(FontRole role);
QFont namedFont(const QString& name);

// One line per family of the table that this machine lacks, naming the package to
// install; empty when every face is present.
QStringList missingFonts();

}  // namespace platform
