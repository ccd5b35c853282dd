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

PlayerWnd::PromptOutcome PlayerWnd::askToSaveChanges()
{
    Globals& g = theGlobals();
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
        if (g.gsavecrossword) return PromptOutcome::SavedMeanwhile;
        const bool playerDocument = g.currentfile.right(8).toUpper() == QLatin1String(".ZDPTEXT");
        const bool saved = playerDocument ? Globals::SavePZD() : Globals::SavePZD1();
        // A cancelled dialog or a failed write keeps the window, the puzzle and its flag.
        if (!saved) return PromptOutcome::Stopped;
        g.gsavecrossword = true;
        return PromptOutcome::Proceed;
    }
    case platform::MsgButton::Alternate:
        g.gsavecrossword = true;
        changesDroppedFor_ = g.puzzleSerial;
        return PromptOutcome::Proceed;
    default:
        return PromptOutcome::Stopped;
    }
}

void PlayerWnd::promptedActionEnded()
{
    const std::optional<quint64> droppedFor = std::exchange(changesDroppedFor_, std::nullopt);
    Globals& g = theGlobals();
    if (droppedFor && *droppedFor == g.puzzleSerial) g.gsavecrossword = false;
}

void PlayerWnd::openAfterPrompt()
{
    if (askToSaveChanges() != PromptOutcome::Proceed) return;
    // Also when reading the chosen document fails with an error of its own.
    struct Ended {
        PlayerWnd* w;
        ~Ended() { w->promptedActionEnded(); }
    } ended{this};
    LoadFW();
}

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
bool is(const QString& name, const char* tool) { return name.compare(QLatin1String(tool), Qt::CaseInsensitive) == 0; }
}  // namespace

void PlayerWnd::Toolbar21_Action(QAction* item)
{
    if (!item) return;
    Globals& g = theGlobals();
    const QString name = item->objectName();
    auto refreshGrid = [this] {
        drawgrid();
        refreshCanvas();
    };

    if (is(name, "NewXW")) {
        if (askToSaveChanges() == PromptOutcome::Proceed) openAutoCreateWindow();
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
        for (int x = 1; x <= limits::kMaxX; ++x)
            for (int y = 1; y <= limits::kMaxY; ++y) g.pletter[x][y].clear();
        // Entries exist for words 1..kMaxEntries only.
        const int words = std::min(g.totalwords, limits::kMaxEntries);
        for (int i = 1; i <= words; ++i) playwords[i].clear();
        currentletter = 0;
        letterlength = 0;
        refreshGrid();
        g.gsavecrossword = false;
    } else if (is(name, "ClearWordTool")) {
        if (AreYouSure(App::kMarkMsg7(), QString())) return;
        const int p = playpick;
        // Only a placed word has cells; they follow the word's own direction and stay
        // inside the grid.
        if (p >= 1 && p <= g.totalwords && p <= limits::kMaxWords) {
            if (p <= limits::kMaxEntries) playwords[p].clear();
            const int n = g.list[p].length();
            for (int i = 0; i < n; ++i) {
                const int x = g.listx[p] + (g.listd[p] == kAcross ? i : 0);
                const int y = g.listy[p] + (g.listd[p] == kDown ? i : 0);
                if (g.listd[p] != kAcross && g.listd[p] != kDown) break;
                if (g.inGrid(x, y) && x <= limits::kMaxX && y <= limits::kMaxY) g.pletter[x][y].clear();
            }
        }
        currentletter = 0;
        letterlength = 0;
        refreshGrid();
        g.gsavecrossword = false;
    } else if (is(name, "PrintTool")) {
        if (g.totalwords <= 0) {
            // The tool prints nothing without a puzzle; it says why, as File > Print does.
            Globals::MessageOk(App::kErrorAlert(), App::kErrorAlert23(), QString());
            return;
        }
        const QString title = QStringLiteral("Zuzedavev Zandor Player");
        printPuzzle(&title, App::kInstruct17());
    } else if (is(name, "RemoveGraphicTool")) {
        if (g.Clipart.isNull()) return;
        documents::removePicture(g, *this);
        refreshGrid();
    }
}
