// The main window's toolbar tools, the unsaved-changes prompt and the confirmation
// sheet.
#include "app/PlayerWnd.h"

#include "app/App.h"
#include "app/Toolbar2.h"
#include "model/Globals.h"
#include "model/PlayerDocuments.h"
#include "platform/Platform.h"

#include <QAction>

#include <utility>

// ---- Unsaved-changes prompt and confirmation ------------------------------------------------

PlayerWnd::PromptOutcome PlayerWnd::askToSaveChanges(std::optional<ChangesLetGo>* letGo)
{
    Globals& g = theGlobals();
    // With no unsaved changes the action goes ahead without a prompt.
    if (g.gsavecrossword) return PromptOutcome::Proceed;
    platform::MessageSpec request;
    request.message = App::kSaveMsg3();
    request.explanation = App::kSaveMsg4();
    request.actionCaption = App::kSave1();
    request.cancelCaption = App::kCancel();
    request.alternateCaption = App::kSaveDont();
    request.showCancel = true;
    request.showAlternate = true;
    request.icon = platform::Icon::Caution;
    request.modality = platform::Modality::Sheet;
    switch (platform::dialogs().message(request)) {
    case platform::MsgButton::Action: {
        // When the flag turned true while the sheet was up, nothing more is written; the caller
        // learns that the document was saved meanwhile.
        if (g.gsavecrossword) return PromptOutcome::SavedMeanwhile;
        // The last 8 characters are compared without regard to case. For example, "puzzle.ZdpText"
        // is written by SavePZD, and any other name by SavePZD1.
        const bool playerDocument = g.currentfile.right(8).toUpper() == QLatin1String(".ZDPTEXT");
        const bool saved = playerDocument ? Globals::SavePZD() : Globals::SavePZD1();
        // A cancelled dialog or a failed write keeps the window, the puzzle and its flag.
        if (!saved) return PromptOutcome::Stopped;
        g.gsavecrossword = true;
        return PromptOutcome::Proceed;
    }
    case platform::MsgButton::Alternate:
        // "Don't Save" marks the document as saved so that the action can run. It also records the
        // puzzle serial and save count, so endPromptedAction can bring the unsaved flag back if
        // the action changed nothing.
        g.gsavecrossword = true;
        if (letGo) *letGo = ChangesLetGo{g.puzzleSerial, g.documentSaves};
        return PromptOutcome::Proceed;
    default:
        return PromptOutcome::Stopped;
    }
}

// For New, the record is kept in newLetGo_ and not in a local scope, because the action goes on in
// the auto-create window after this call returns. promptedActionEnded ends it, and quitting drops
// it.
PlayerWnd::PromptOutcome PlayerWnd::askToSaveChangesForNew() { return askToSaveChanges(&newLetGo_); }

void PlayerWnd::endPromptedAction(std::optional<ChangesLetGo>& letGo)
{
    // The record is taken out and cleared, so a second call finds nothing to end. The flag goes
    // back to false only when the puzzle and its save count are unchanged. For example, {puzzle 7,
    // saves 3} still matching 7 and 3 means that nothing was opened or saved.
    const std::optional<ChangesLetGo> ended = std::exchange(letGo, std::nullopt);
    Globals& g = theGlobals();
    if (ended && ended->puzzle == g.puzzleSerial && ended->saves == g.documentSaves) g.gsavecrossword = false;
}

void PlayerWnd::promptedActionEnded() { endPromptedAction(newLetGo_); }

namespace {
// Ends the action a prompt let through when it goes out of scope, also when the action
// ends with an error of its own.
struct PromptedActionScope {
    std::optional<PlayerWnd::ChangesLetGo> letGo;
    ~PromptedActionScope() { PlayerWnd::endPromptedAction(letGo); }
};
}  // namespace

void PlayerWnd::openAfterPrompt()
{
    PromptedActionScope action;
    // On any early return the scope still ends the action; its record is then empty unless "Don't
    // Save" was chosen.
    if (askToSaveChanges(&action.letGo) != PromptOutcome::Proceed) return;
    LoadFW();
}

void PlayerWnd::openDroppedDocument(const QString& file)
{
    PromptedActionScope action;
    const Globals& g = theGlobals();
    // A document that will be refused says why in its own message and asks nothing.
    if (!g.gsavecrossword && documents::opensFromDesktop(g, *this, file) &&
        askToSaveChanges(&action.letGo) != PromptOutcome::Proceed)
        return;
    // The document is opened even when no prompt was asked; a refused document gives its own
    // message there.
    openDocumentFromDesktop(file);
}

// Returns true when the user did not press the action button, for example after Cancel. Callers
// stop on true.
bool PlayerWnd::AreYouSure(const QString& message, const QString& explanation)
{
    platform::MessageSpec request;
    request.message = message;
    request.explanation = explanation;
    request.actionCaption = QStringLiteral("&Ok");
    request.cancelCaption = QStringLiteral("Cancel");
    request.showCancel = true;
    request.icon = platform::Icon::None;
    request.modality = platform::Modality::Sheet;
    // Only an explicit "&Ok" confirms.
    return platform::dialogs().message(request) != platform::MsgButton::Action;
}

void PlayerWnd::noPuzzleMessage()
{
    Globals::MessageOk(App::kFileTypeErrorMsg(), App::kFileTypeErrorMsg2(), QString());
}

// ---- Toolbar ------------------------------------------------------------------------------------

namespace {
// Tool names match without regard to case.
bool is(const QString& name, const char* tool) { return name.compare(QLatin1String(tool), Qt::CaseInsensitive) == 0; }
}  // namespace

void PlayerWnd::Toolbar21_Action(QAction* item)
{
    // Tools are told apart by the action's objectName, and a name that matches none of the tools
    // below does nothing.
    if (!item) return;
    Globals& g = theGlobals();
    const QString name = item->objectName();
    auto refreshGrid = [this] {
        drawgrid();
        refreshCanvas();
    };

    if (is(name, "NewXW")) {
        if (askToSaveChangesForNew() == PromptOutcome::Proceed) openAutoCreateWindow();
    } else if (is(name, "OpenTool")) {
        openAfterPrompt();
    } else if (is(name, "SaveTool")) {
        if (g.gsavecrossword)
            Globals::MessageOk(App::kSaveError(), App::kSaveError1(), QString());
        else
            Globals::SavePZD();
    } else if (is(name, "MarkTool")) {
        if (g.totalwords <= 0) return noPuzzleMessage();
        if (AreYouSure(App::kMarkMsg(), App::kMarkMsg1())) return;
        openResultsWindow();
    } else if (is(name, "TimerOnTool")) {
        if (g.totalwords <= 0) return noPuzzleMessage();
        if (AreYouSure(App::kMarkMsg2(), App::kMarkMsg3())) return;
        raceClockOn();
    } else if (is(name, "TimerOffTool")) {
        if (g.totalwords <= 0) return noPuzzleMessage();
        if (AreYouSure(App::kMarkMsg4(), QString())) return;
        raceClockOff();
    } else if (is(name, "ClearAllTool")) {
        if (AreYouSure(App::kMarkMsg5(), App::kMarkMsg6())) return;
        // Letter cells are indexed from 1, so the loops run 1..kMaxX and 1..kMaxY.
        for (int x = 1; x <= limits::kMaxX; ++x)
            for (int y = 1; y <= limits::kMaxY; ++y) g.pletter[x][y].clear();
        // Entries exist for words 1..kMaxEntries only.
        const int words = std::min(g.totalwords, limits::kMaxEntries);
        for (int i = 1; i <= words; ++i) playwords[i].clear();
        currentletter = 0;
        letterlength = 0;
        refreshGrid();
        g.lettersChanged();
    } else if (is(name, "ClearWordTool")) {
        if (AreYouSure(App::kMarkMsg7(), QString())) return;
        const int p = playpick;
        // Only a placed word has cells; they follow the word's own direction and stay
        // inside the grid.
        if (p >= 1 && p <= g.totalwords && p <= limits::kMaxWords) {
            if (p <= limits::kMaxEntries) playwords[p].clear();
            const int n = g.list[p].length();
            for (int i = 0; i < n; ++i) {
                // The cells run from the word's start along its direction. For example, a 4-letter
                // across word at (3,5) clears (3,5) to (6,5).
                const int x = g.listx[p] + (g.listd[p] == kAcross ? i : 0);
                const int y = g.listy[p] + (g.listd[p] == kDown ? i : 0);
                // Any direction other than across or down stops the walk before any cell is
                // cleared.
                if (g.listd[p] != kAcross && g.listd[p] != kDown) break;
                if (g.inGrid(x, y) && x <= limits::kMaxX && y <= limits::kMaxY) g.pletter[x][y].clear();
            }
        }
        // Resetting the current letter, redrawing, and only then reporting the letter change keeps
        // the view and its listeners in step with the cleared cells.
        currentletter = 0;
        letterlength = 0;
        refreshGrid();
        g.lettersChanged();
    } else if (is(name, "PrintTool")) {
        if (g.totalwords <= 0) {
            // The tool prints nothing without a puzzle; it says why, as File > Print does.
            Globals::MessageOk(App::kErrorAlert(), App::kErrorAlert23(), QString());
            return;
        }
        const QString title = platform::programName();
        printPuzzle(&title, App::kInstruct17());
    } else if (is(name, "RemoveGraphicTool")) {
        // With no picture placed, the tool does nothing.
        if (g.Clipart.isNull()) return;
        documents::removePicture(g, *this);
        refreshGrid();
    }
}
