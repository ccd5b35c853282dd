#pragma once
// The process-wide puzzle state: the grid and its letters, the placed words with
// their clues, the input words, the clue numbering, the picture, the document, the
// solving state, the print settings, the generator's working values and the window
// scale. Plain fields and fixed-size arrays; every subsystem reads and writes them
// directly. Window-free code takes a Globals& so that tests can build their own state;
// the running program has one instance, theGlobals().

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <exception>
#include <memory>
#include <vector>

class ADictionary;

namespace limits {
inline constexpr int kMaxX = 25;          // columns
inline constexpr int kMaxY = 20;          // rows
inline constexpr int kMaxWords = 200;     // placed, input and unplaced words
inline constexpr int kMaxClues = 200;     // clue rows per direction held in memory
inline constexpr int kMaxEntries = 200;   // per-word player entries held in memory
}  // namespace limits

// Cell arrays are indexed [x][y], x = 0..25, y = 0..20; index 0 holds no cell.
template <class T>
using CellArray = std::array<std::array<T, limits::kMaxY + 1>, limits::kMaxX + 1>;
// Word arrays are indexed 0..200; index 0 holds no word.
template <class T>
using WordArray = std::array<T, limits::kMaxWords + 1>;

// Directions of a placed word.
inline constexpr int kDown = 1;    // letters advance in y
inline constexpr int kAcross = 2;  // letters advance in x

struct Globals {
    // Grid and cells
    int xzone = 0;
    int yzone = 0;
    CellArray<QString> letter{};   // "" no cell, "~" outside the shape, else one character
    CellArray<QString> pletter{};  // the player's letter, "" when empty
    CellArray<int> grid{};         // shape mask: 0 none, 1 outside, 2 inside
    int applyshape = 0;
    CellArray<int> clnum{};        // clue number shown in the cell, 0 none

    // Placed words, valid for 1..totalwords
    int totalwords = 0;
    WordArray<QString> list{};
    WordArray<int> listd{};
    WordArray<int> listx{};
    WordArray<int> listy{};
    WordArray<QString> clist{};

    // Input words (1..wcnt) and unplaced words (1..ucnt)
    int wcnt = 0;
    WordArray<QString> words{};
    WordArray<QString> clues{};
    int ucnt = 0;
    WordArray<QString> ulist{};

    // Clue numbering
    int ac = 0;
    int dc = 0;
    std::array<int, limits::kMaxClues + 1> aq{};
    std::array<int, limits::kMaxClues + 1> dq{};
    std::array<int, limits::kMaxClues + 1> acl{};
    std::array<int, limits::kMaxClues + 1> dcl{};
    std::array<int, 101> clue{};

    // Picture
    QImage Clipart;        // null = no picture
    int newbmp = 0;        // 1 picture, 0 none, 2 none yet
    bool stretch = false;
    int gposition = 0;     // 0 none, 1..5 fixed zones, 6 random per cell
    // The JPEG bytes Clipart was read from, and Clipart.cacheKey() at that moment: while
    // the picture is unchanged the writers store these bytes again instead of coding the
    // picture anew, so saving never wears the picture down.
    QByteArray ClipartJpeg;
    qint64 ClipartJpegKey = 0;

    // Document
    QString currentfile;      // file name with extension, "" for a generated puzzle
    QString currentdir;       // folder path, "" = none
    QString savevolfile;      // the document's file path, "" = none
    QString savevolfileold;
    bool gsavecrossword = false;  // true while there are no unsaved changes
    quint64 puzzleSerial = 0;     // counts arriving puzzles (documents read, puzzles built)
    quint64 documentSaves = 0;    // counts player documents written
    QString author;
    QString Puzzletitle;
    QString instructions;
    int worksheet = 0;
    int direction = 0;
    QString Playerpassword;

    // Solving state
    int peeks = 0;
    int hints = 0;   // 0 none, 1 first letter, 2 vowels
    QString gtime;
    QString playername;

    // Print settings that change at run time
    bool printclues = false;
    bool printborder = false;
    int blackouts = 0;
    int phints = 0;
    int wordlisttype = 0;
    QString ButtonPressed;
    QString settings;
    int cluecolumns = 0;
    double scalecrossx = 0;
    double scalecrossy = 0;

    // Print settings that nothing changes
    bool printwordlist = false;
    bool printpuzzcolour = false;
    QColor BorderColour = Qt::black;
    QColor HeaderColour = Qt::black;
    QColor InstructionColour = Qt::black;
    QColor WordlistColour = Qt::black;
    QColor WordlistHeadingColour = Qt::black;
    int solution = 0;
    int scaletofit = 0;
    QString puzzlefont;
    QString cluefont;
    QString titlefont;
    int cluesize = 0;
    int borderthickness = 0;

    // Generator working values
    QString currword;
    QString currentclue;
    int pdir = 0;
    int check = 0;
    int startpos = 0;
    int lettercase = 0;
    int wordplacement = 0;
    WordArray<QString> listtemp{};
    WordArray<int> listdtemp{};
    WordArray<int> listxtemp{};
    WordArray<int> listytemp{};
    WordArray<QString> clisttemp{};
    WordArray<QString> ulisttemp{};
    CellArray<QString> lettertemp{};
    int section = 0;               // number of the placement rule that refused the last test
    WordArray<QString> uclist{};   // the clue of each unplaced word, beside ulist
    int regen = 0;                 // bookkeeping of the auto-create run
    int pick = 0;
    int oldpick = 0;
    int hintcount = 0;
    int saveaction = 0;

    // Dictionary and auto-create
    std::shared_ptr<ADictionary> myDictionary;
    bool dictbuild = false;
    int MaxWords = 0;
    std::vector<int> ranlist;
    int initmsg = 0;
    int showprompt = 0;
    int sseparator = 0;            // 1 once a chosen dictionary file passed the format test
    QString currentgdir;

    // Window scale, off-screen grid and error report
    QImage Buffpicture;
    double pscalex = 1.0;
    double pscaley = 1.0;
    int oldx = 0;
    int oldy = 0;
    QString rsMyModule;

    // True when (x, y) is a cell of the current grid.
    bool inGrid(int x, int y) const { return x >= 1 && y >= 1 && x <= xzone && y <= yzone; }
    // Letters typed or cleared are unsaved changes, but only in a puzzle: with none
    // loaded there is nothing to save.
    void lettersChanged()
    {
        if (totalwords > 0) gsavecrossword = false;
    }

    // ---- Routines of the module, on the running program's state and main window ----
    // (theGlobals() and thePlayerWindow(); the window-free forms taking a Globals& and a
    // PlayerWindow& are in model/PlayerDocuments.h and model/Messages.h.)

    // Reads a puzzle document dropped on the window or handed over by the desktop.
    static void OpenFW(const QString& path);
    // The player reset followed by OpenFW, the reset running only once the document has
    // been found good, so a refused document changes nothing (drops, desktop).
    static void InitAndOpenFW(const QString& path);
    // The three writers of the player document; true when the document was written.
    static bool SavePZD();
    static bool SavePZD1();
    static bool SaveAsPZD();

    // Message boxes (application-modal, note icon).
    static void MessageOk(const QString& message, const QString& explanation, const QString& extra);
    static void MessageOkCancel(const QString& message, const QString& explanation,
                                const QString& cancelSwitch);
    // 1 action, 2 cancel, 3 alternate, 0 anything else.
    static int MessageSelect(const QString& message, const QString& explanation,
                             const QString& cancelSwitch, const QString& actionCaption,
                             const QString& cancelCaption, const QString& alternateCaption);
    // The "An error occurred." report for a caught error (use std::current_exception()),
    // naming the routine last stored in rsMyModule.
    static void HandleMyError(const std::exception_ptr& error);
};

// The running program's one state.
Globals& theGlobals();
