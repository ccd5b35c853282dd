#pragma once
// Opening and saving puzzle documents, and the two resets of the player, as procedures
// on a puzzle state and the main window's hooks. PlayerWnd::LoadFW, PlayerWnd::init
// etc. and Globals::OpenFW, Globals::SavePZD etc. call these with theGlobals() and the
// window; tests call them with their own state and a recording window.
//
// Reading never damages the open puzzle: a document is read into a fresh copy of the
// state and taken over, together with its name, folder and the window title, only
// when the whole document is good. Saving is atomic, and the document's name and the
// window title change only once the file has been written.

#include "model/Globals.h"
#include "model/PlayerWindow.h"

namespace documents {

// File > Open: the Open dialog for both document types; ".zdptext" goes to LoadFW1,
// every other document is read here.
void LoadFW(Globals& g, PlayerWindow& w);
// Reads a ".zdptext" player document chosen through LoadFW (entries block read).
void LoadFW1(Globals& g, PlayerWindow& w, const QString& path);
// Reads a document dropped on the window or handed over by the desktop.
void OpenFW(Globals& g, PlayerWindow& w, const QString& path);
// What the drop and open-document handlers do: the player reset, then OpenFW; the reset
// runs only once the document has been found good, so a refused document leaves the
// previous puzzle and its progress as they were.
void InitAndOpenFW(Globals& g, PlayerWindow& w, const QString& path);
// Whether InitAndOpenFW would take the document over, found without showing anything or
// changing the state: false for a file it would refuse with a message of its own.
bool opensFromDesktop(const Globals& g, const PlayerWindow& w, const QString& path);
// Whether nothing is at `path`. A file that is there but hidden behind a folder that may
// not be entered is not missing: it is one that cannot be read.
bool fileIsMissing(const QString& path);
// "File Not Found", naming the file with its full path.
void showFileNotFound(const QString& path);

// The writers of the player document; each returns true when the document was written
// (false after a cancelled dialog or a failed write, which leaves the old file as it was).
// Each writes the file that playerDocumentPath gives for the file chosen (the dialogs
// only pick a name), and asks once, naming that file and with Cancel the default, before
// replacing any existing file other than the open player document saved in place; a
// creator document is never written. Each document written counts in Globals::documentSaves.
// File > Save: asks for a file only for an untitled puzzle or a creator document.
bool SavePZD(Globals& g, PlayerWindow& w);
// The unsaved-changes prompt's save for names other than ".zdptext": always asks.
bool SavePZD1(Globals& g, PlayerWindow& w);
// File > Save As.
bool SaveAsPZD(Globals& g, PlayerWindow& w);

// The file every save writes for the file the user chose (or the current document's
// file): a name with a player ending (".zdptext", ".zdp", any letter case) is kept; a
// creator ending (".zdqtext", ".zd5", ".zdq", ".zd6", any case) is replaced by
// ".zdptext"; any other name gets ".zdptext" added. "" stays "" (nothing chosen).
QString playerDocumentPath(const QString& chosen);

// The names the save dialogs suggest for the current document name.
QString suggestedNameSavePZD(const QString& currentfile);
QString suggestedNameSavePZD1(const QString& currentfile);
QString suggestedNameSaveAsPZD(const QString& currentfile);
// First letter of each blank-separated word upper case, the other letters lower case.
QString titleCase(const QString& text);
// "Zuzedavev Zandor Player V7 - " followed by the document's name.
QString windowTitleFor(const QString& currentfile);

// The player reset (when the window opens and before a dropped document is read).
void init(Globals& g, PlayerWindow& w);
// Clears the loaded puzzle before a generated one is placed; reports its own errors.
void newfw(Globals& g, PlayerWindow& w);

// Ends a peek or a showing of the answers: nothing revealed, the peek timer off.
void endPeek(Globals& g, PlayerWindow& w);
// What every arriving puzzle starts from, whatever its route (a reader taking a
// document over, newfw before a generated puzzle): no peek showing and none counted,
// and the race clock off with its count and time text cleared, so nothing of the
// earlier puzzle's peeks or time reaches the new one's display or score. Each arrival
// is counted in Globals::puzzleSerial.
void startClean(Globals& g, PlayerWindow& w);
// Takes the picture away, and with it the picture zone: its code and its marks.
void removePicture(Globals& g, PlayerWndData& w);

// Fixed texts of the document routines.
namespace text {
inline constexpr char kLoadingErrorTitle[] = "File Loading Error";
inline constexpr char kLoadingErrorText[] = "Problem loading crossword. The file may be corrupt or an old version.";
inline constexpr char kSavingErrorTitle[] = "File Saving Error";
inline constexpr char kSavingErrorText[] =
    "Problem saving crossword. The crossword may be corrupt or permissions may be incorrect.";
inline constexpr char kVersion5[] = "Version 5 File";
inline constexpr char kOldFiles[] = "Old Files not supported in this version";
inline constexpr char kOldFilesDropped[] = "Old V3 & 4 Files not supported in this version of the Player!";
inline constexpr char kInvalidFile[] = "Invalid File";
inline constexpr char kTryImporting[] = "Try Importing Old ZD Files from the File menu option.";
inline constexpr char kTitlePrefix[] = "Zuzedavev Zandor Player V7 - ";
inline constexpr char kSaveAsTitle[] = "Zuzedavev Zandor Player V7 Save As";
inline constexpr char kSaveIt[] = "Save It!";
inline constexpr char kCancel[] = "Cancel";
inline constexpr char kLoadPrompt[] = "Load a puzzle from the menu to solve!";
inline constexpr char kUntitled[] = "Untitled.zdptext";
}  // namespace text

}  // namespace documents
