// The main window's solving handlers: the clue lists' events, the peek and clock
// timers, the Options menu and the clock tools. Each handler hands the work to the
// window-free Solver (solving/Solving.h) over this window's state.
#include "app/PlayerWnd.h"

#include "app/App.h"
#include "model/Globals.h"
#include "solving/ClueNumbering.h"
#include "solving/Solving.h"
#include "solving/ui/ClueListBox.h"

#include <QTimer>

#include <exception>

namespace {

// Runs `work`; an error goes to the error report naming the routine last stored in
// Globals::rsMyModule, and the handler then ends normally.
template <class Work>
void reportingErrors(Work&& work)
{
    // The catch-all takes exceptions of any type, and std::current_exception hands the report the
    // exception object itself. Nothing here rethrows, so the handler that called reportingErrors
    // returns normally afterwards.
    try {
        work();
    } catch (...) {
        Globals::HandleMyError(std::current_exception());
    }
}

}  // namespace

// Each call constructs a new Solver over the globals and this window, which is passed for two
// parameters. Handlers never share one Solver object, so anything that must last between events
// lives in the globals or the window.
Solver PlayerWnd::solving() { return Solver(theGlobals(), *this, *this); }

ClueListBox* PlayerWnd::clueListBox(ClueList list) const
{
    // Any value other than Across selects the Down list.
    return list == ClueList::Across ? AcrossLBox() : DownLBox();
}

void PlayerWnd::connectClueListHandlers()
{
    // Both lists get the same five bindings. `across` is captured by value, so each list's
    // closures keep dispatching to that list's own handlers after the loop ends.
    for (ClueList list : {ClueList::Across, ClueList::Down}) {
        ClueListBox* box = clueListBox(list);
        const bool across = list == ClueList::Across;
        box->onChange = [this, across] {
            runGuarded([this, across] { across ? AcrossLBox_Change() : DownLBox_Change(); });
        };
        // `handled` starts false, so a key counts as unhandled unless the guarded call runs to the
        // end and assigns it.
        box->onKeyDown = [this, across](const QString& key) {
            bool handled = false;
            // The inner lambda captures by reference so that its assignment writes the outer
            // `handled` that is returned below.
            runGuarded([&] { handled = across ? AcrossLBox_KeyDown(key) : DownLBox_KeyDown(key); });
            return handled;
        };
        box->onDoubleClick = [this, across] {
            runGuarded([this, across] { across ? AcrossLBox_DoubleClick() : DownLBox_DoubleClick(); });
        };
        box->onLostFocus = [this, across] {
            runGuarded([this, across] { across ? AcrossLBox_LostFocus() : DownLBox_LostFocus(); });
        };
        box->onGotFocus = [this, across] {
            runGuarded([this, across] { across ? AcrossLBox_GotFocus() : DownLBox_GotFocus(); });
        };
    }
}

// ---- Clue numbering and the lists -------------------------------------------------

void PlayerWnd::pcluenum() { ::pcluenum(theGlobals()); }

void PlayerWnd::showclues()
{
    // A failure while filling the lists is reported through reportingErrors and ends the call
    // normally.
    reportingErrors([this] { solving().showclues(); });
}

void PlayerWnd::deleteAllClueRows()
{
    // setRows deletes every row before appending, so passing an empty list leaves both lists with
    // no rows.
    AcrossLBox()->setRows({});
    DownLBox()->setRows({});
}

void PlayerWnd::checkPplaywords() { ::checkPplaywords(theGlobals(), *this); }

void PlayerWnd::AcrossLBox_Change()
{
    reportingErrors([this] { solving().change(ClueList::Across); });
}

void PlayerWnd::DownLBox_Change() { solving().change(ClueList::Down); }

bool PlayerWnd::AcrossLBox_KeyDown(const QString& key)
{
    bool handled = false;
    // If the solver throws, the assignment never happens, `handled` stays false and the list
    // treats the key as unhandled after the error is reported.
    reportingErrors([&] { handled = solving().keyDown(ClueList::Across, key); });
    return handled;
}

bool PlayerWnd::DownLBox_KeyDown(const QString& key) { return solving().keyDown(ClueList::Down, key); }

void PlayerWnd::restoreSelectionHighlight() { solving().restoreHighlight(); }

void PlayerWnd::AcrossLBox_DoubleClick() { solving().doubleClick(ClueList::Across); }
void PlayerWnd::DownLBox_DoubleClick() { solving().doubleClick(ClueList::Down); }
void PlayerWnd::AcrossLBox_LostFocus() { solving().lostFocus(ClueList::Across); }
void PlayerWnd::DownLBox_LostFocus() { solving().lostFocus(ClueList::Down); }
void PlayerWnd::AcrossLBox_GotFocus() { solving().gotFocus(ClueList::Across); }
void PlayerWnd::DownLBox_GotFocus() { solving().gotFocus(ClueList::Down); }

// ---- SolvingWindow hooks -------------------------------------------------------------

void PlayerWnd::setClueRows(ClueList list, const QList<ClueRow>& rows) { clueListBox(list)->setRows(rows); }
// Returns -1 when the list has no selected row.
int PlayerWnd::selectedClueRow(ClueList list) const { return clueListBox(list)->selectedPosition(); }
int PlayerWnd::clueRowsShown(ClueList list) const { return clueListBox(list)->rowCount(); }
// Passing -1 or a position past the last row deselects.
void PlayerWnd::selectClueRow(ClueList list, int position) { clueListBox(list)->selectPosition(position); }
void PlayerWnd::focusClueList(ClueList list) { clueListBox(list)->setFocus(Qt::OtherFocusReason); }
// In the form tests Timer2 is single-shot with a 4000 ms interval, so each call arms one peek
// timeout. start() on a running QTimer restarts the timer from zero.
void PlayerWnd::startPeekTimer() { Timer2()->start(); }

void PlayerWnd::setClockTimerEnabled(bool on)
{
    // The timer is started only when it is inactive, because QTimer::start restarts a running
    // timer and would shift the one-second tick. Stopping a timer that is already stopped has no
    // effect.
    if (!on) Timer1()->stop();
    else if (!Timer1()->isActive()) Timer1()->start();
}

void PlayerWnd::invalidateWindow()
{
    // Both calls only schedule a repaint, one for the window and one for its content widget.
    // Nothing is painted inside this call.
    update();
    content()->update();
}

// ---- Timers and clock tools ------------------------------------------------------------

void PlayerWnd::Timer1_Action() { solving().clockTick(); }
// The peek timer fires once per start, so this action runs once for each startPeekTimer call.
void PlayerWnd::Timer2_Action() { solving().peekTimerAction(); }
void PlayerWnd::raceClockOn() { solving().timerOn(); }
void PlayerWnd::raceClockOff() { solving().timerOff(); }
void PlayerWnd::stopRaceClock() { solving().stopClock(); }

// ---- Options menu --------------------------------------------------------------------

bool PlayerWnd::_OptionsShowFirstLetter_Action() { return solving().showFirstLetter(); }
bool PlayerWnd::_OptionsShowVowels_Action() { return solving().showVowels(); }
bool PlayerWnd::_OptionsLettercase_Action() { return false; }
bool PlayerWnd::_OptionsSpeakClues_Action() { return false; }
bool PlayerWnd::_LettercaseUppercase_Action() { return solving().upperCase(); }
bool PlayerWnd::_LettercaseLowercase_Action() { return solving().lowerCase(); }
bool PlayerWnd::_SpeakCluesOff_Action() { return solving().speakCluesOff(); }
bool PlayerWnd::_SpeakCluesOn_Action() { return solving().speakCluesOn(); }
