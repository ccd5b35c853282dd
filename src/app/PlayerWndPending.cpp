// Placeholder bodies of main-window methods that other parts of the program define.
// Each block names its owner; the owner deletes the block when it adds the real
// definition. The placeholders keep the program whole meanwhile and do as little as
// the window needs.
#include "app/PlayerWnd.h"

#include "app/App.h"
#include "app/PasswordWnd.h"

#include "model/Globals.h"
#include "model/PlayerDocuments.h"
#include "platform/Platform.h"
#include "solving/ui/ClueListBox.h"

#include <QTimer>

// ---- Solving (src/solving/ui) ---------------------------------------------------------------

void PlayerWnd::connectClueListHandlers() {}
void PlayerWnd::showclues() {}
void PlayerWnd::deleteAllClueRows()
{
    AcrossLBox()->setRowCount(0);
    DownLBox()->setRowCount(0);
}
void PlayerWnd::pcluenum() {}
void PlayerWnd::Timer1_Action() {}
void PlayerWnd::Timer2_Action()
{
    theGlobals().hints = 0;
    showsolution = 0;
    drawgrid();
    Timer2()->stop();
}
void PlayerWnd::raceClockOn() { Timer1()->start(); }
void PlayerWnd::raceClockOff()
{
    Timer1()->stop();
    setWindowTitleText(documents::windowTitleFor(theGlobals().currentfile));
}
bool PlayerWnd::_OptionsShowFirstLetter_Action() { return true; }
bool PlayerWnd::_OptionsShowVowels_Action() { return true; }
bool PlayerWnd::_OptionsLettercase_Action() { return false; }
bool PlayerWnd::_OptionsSpeakClues_Action() { return false; }
bool PlayerWnd::_LettercaseUppercase_Action() { return true; }
bool PlayerWnd::_LettercaseLowercase_Action() { return true; }
bool PlayerWnd::_SpeakCluesOff_Action() { return true; }
bool PlayerWnd::_SpeakCluesOn_Action() { return true; }
bool PlayerWnd::_OptionsShowAnswers_Action()
{
    if (theGlobals().totalwords > 0)
        PasswordWnd::instance(this);
    else
        Globals::MessageOk(App::kErrorAlert(), App::kErrorAlert24(), QString());
    return true;
}

// ---- Printing and results (later work) ----------------------------------------------------

void PlayerWnd::openPrintOptions() { theGlobals().ButtonPressed = QStringLiteral("Cancel"); }
void PlayerWnd::PrintGPage() {}
void PlayerWnd::openResultsWindow() {}

// ---- Auto-create (later work) -------------------------------------------------------------

void PlayerWnd::openAutoCreateWindow() {}
