#pragma once
// The window-free work of the auto-create window: choosing the dictionary (the default
// one for the locale, loaded once per run, or a file of the user's) and turning the
// chosen words into a new puzzle. The window reads its controls, calls these functions
// and shows what they return.

#include "generator/Generator.h"
#include "generator/WordSelection.h"

#include <QString>
#include <QStringList>

#include <functional>

class PlayerWindow;
struct Globals;

namespace platform {
class Random;
}

namespace generator {

inline constexpr char16_t kEnglishDictionary[] = u"Default Dictionary.txt";
inline constexpr char16_t kFrenchDictionary[] = u"Dictionary_French.txt";
// The main window's title once a puzzle is being created.
inline constexpr char16_t kCreatedPuzzleTitle[] = u"Zuzedavev Zandor Player V7";

// ---- Dictionary choice ------------------------------------------------------------

// True for the language code "fr" (case ignored).
bool isFrench(const QString& languageCode);
// "Dictionary_French.txt" for French, else "Default Dictionary.txt".
QString defaultDictionaryName(const QString& languageCode);
// Where a bundled dictionary lies (the resources' "dictionaries" folder).
QString dictionaryResourcePath(const QString& fileName);

// The dictionary part of the window's opening: on the first call of the run
// (Globals::dictbuild false) loads the default dictionary for the language into
// Globals::myDictionary. A missing file gives one "Dictionary Error" message naming it,
// and is not tried again in this run. True when a dictionary was loaded by this call.
bool loadDefaultDictionaryOnce(Globals& g, const QString& languageCode);

enum class CustomLoad { Loaded, NoEntries, Unreadable };
// Loads a user's dictionary file. Loaded: it holds at least one "WORD : CLUE" entry, and
// becomes Globals::myDictionary; Globals::sseparator is 1. NoEntries: not one line gives
// an entry (a plain list of words, an empty file): "Dictionary Error" names the file and
// the format, and the dictionary in use stays. Unreadable: a message naming the file, and
// nothing changes.
CustomLoad loadCustomDictionary(Globals& g, const QString& path);

// The Open Dictionary button: the once-per-run format note, the open dialog (Documents
// folder, text files), then loadCustomDictionary. Returns the chosen file's path in
// native form for the window's title, "" when the dialog was cancelled or the file
// was refused (unreadable, or holding no entry): the title stays as it was.
QString openCustomDictionary(Globals& g);

// ---- Creating the puzzle ------------------------------------------------------------

// The once-per-run note naming the default dictionary (Globals::initmsg).
void showDefaultDictionaryNote(Globals& g, const QString& languageCode);

// Orders Globals::words (1..wcnt) longest first, each clue moving with its word; words
// of equal length keep their order.
void orderLongestFirst(Globals& g);

// Builds the puzzle from the chosen words (Globals::MaxWords of them): clears the loaded
// puzzle (newfw) keeping its picture, copies the words' answers (foldAnswer) and their
// definitions, closes the auto-create window (closeWindow, may be empty), orders the
// words longest first, runs the generator and shows the clues in the main window. The
// layout is tried on a copy first, and the loaded puzzle stays as it is (and false is
// returned) when no word is chosen ("No words found yet"), when not one word fits the
// grid (a message) or when mayReplace, asked just before the loaded puzzle is replaced,
// says no. `report`, when given, receives the generator's counts. closeWindow must leave
// the window object alive until the click's handler has returned (close it, delete it
// later).
bool CreateXWord(Globals& g, PlayerWindow& window, const QStringList& xlist, const std::function<void()>& closeWindow,
                 platform::Random& random, RunReport* report = nullptr,
                 const std::function<bool()>& mayReplace = {});

struct CreateRequest {
    QString countText = QStringLiteral("30");  // the word-count field
    SelectionChoices choices;                  // from choicesFromMenus
    QStringList xlist;                         // words left by an earlier click in this window
    QString languageCode;                      // Globals.FindLocale(), asked afresh on every click
    std::function<bool()> mayReplace;          // the unsaved-changes prompt; true lets the puzzle go
};

struct CreateOutcome {
    bool created = false;     // a new puzzle was built (the window has been closed)
    WordSelection selection;  // the window keeps selection.xlist and shows selection.countText
    RunReport report;         // the generator's counts when created
};

// The Create button after the menus were read: the default-dictionary note, the word
// selection, CreateXWord, and, when a puzzle was made, the main window's title and the
// puzzle marked as changed and untitled (Globals::gsavecrossword false,
// Globals::currentfile ""). When none was made the loaded puzzle is left as it was.
CreateOutcome createPuzzle(Globals& g, PlayerWindow& window, const CreateRequest& request,
                           const std::function<void()>& closeWindow, platform::Random& random);

}  // namespace generator
