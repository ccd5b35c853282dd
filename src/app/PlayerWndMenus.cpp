// The main window's menu bar: binding the commands, the menu states, and the File and
// Help commands.
#include "app/PlayerWnd.h"

#include "app/About.h"
#include "app/App.h"
#include "app/AppConfig.h"
#include "app/Links.h"
#include "app/PageSetupString.h"
#include "app/PasswordWnd.h"
#include "app/PlayerMenuBar.h"
#include "model/Globals.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QUrl>

// ---- Menu-item accessors -----------------------------------------------------------------

QAction* PlayerWnd::menuItem(const QString& name) const { return menuBar_ ? menuBar_->item(name) : nullptr; }

// Each accessor looks its action up by its own name turned into a string, so the function name
// must match the menu item's name exactly; it gives nullptr when there is no menu bar or no item
// of that name.
#define ZZP_MENU_ITEM(Name) \
    QAction* PlayerWnd::Name() const { return menuItem(QStringLiteral(#Name)); }
ZZP_MENU_ITEM(FileOpen)
ZZP_MENU_ITEM(FileSave)
ZZP_MENU_ITEM(FileSaveAs)
ZZP_MENU_ITEM(FilePageSetUp)
ZZP_MENU_ITEM(FilePrint)
ZZP_MENU_ITEM(FileQuit)
ZZP_MENU_ITEM(OptionsShowFirstLetter)
ZZP_MENU_ITEM(OptionsShowVowels)
ZZP_MENU_ITEM(OptionsLettercase)
ZZP_MENU_ITEM(LettercaseUppercase)
ZZP_MENU_ITEM(LettercaseLowercase)
ZZP_MENU_ITEM(OptionsSpeakClues)
ZZP_MENU_ITEM(SpeakCluesOff)
ZZP_MENU_ITEM(SpeakCluesOn)
ZZP_MENU_ITEM(HelpPuzzleDownloads)
ZZP_MENU_ITEM(HelpWebSite)
ZZP_MENU_ITEM(AppleAbout)
#undef ZZP_MENU_ITEM

// ---- Binding -------------------------------------------------------------------------------

namespace {

// Edit commands act on the focused text field through its own slots.
void editCommand(const char* slot)
{
    // Only a focused QLineEdit takes these commands; with focus on any other widget, or on none,
    // the command does nothing. The slot is called by its name, so it must be one of the line
    // edit's own slots.
    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) QMetaObject::invokeMethod(field, slot);
}

// The Edit items follow what the focused text field allows; without one they are off.
void updateEditItems(PlayerWnd* w)
{
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const bool editable = field && !field->isReadOnly();
    // Copy and cut need a selection shown in plain text, so a field whose echo mode hides its
    // characters never gives up its text. Cut also needs the field to be editable.
    const bool copyable = field && field->hasSelectedText() && field->echoMode() == QLineEdit::Normal;
    // Select All needs only some text, so it stays on in a read-only field.
    const std::pair<const char*, bool> states[] = {{"EditCut", copyable && editable},
                                                   {"EditCopy", copyable},
                                                   {"EditPaste", editable},
                                                   {"EditSelectAll", field && !field->text().isEmpty()}};
    for (const auto& [name, on] : states)
        if (QAction* a = w->menuItem(QLatin1String(name))) a->setEnabled(on);
}

}  // namespace

// Run once the menu bar exists: every lookup goes through menuBar_, and the aboutToShow
// connections below use it directly. Items the menu bar lacks are skipped, so a name listed here
// with no menu item costs nothing.
void PlayerWnd::AddMenuHandlers()
{
    const std::pair<const char*, bool (PlayerWnd::*)()> bindings[] = {
        {"FileOpen", &PlayerWnd::_FileOpen_Action},
        {"FileSave", &PlayerWnd::_FileSave_Action},
        {"FileSaveAs", &PlayerWnd::_FileSaveAs_Action},
        {"FilePageSetUp", &PlayerWnd::_FilePageSetUp_Action},
        {"FilePrint", &PlayerWnd::_FilePrint_Action},
        {"FileQuit", &PlayerWnd::_FileQuit_Action},
        {"OptionsShowFirstLetter", &PlayerWnd::_OptionsShowFirstLetter_Action},
        {"OptionsShowVowels", &PlayerWnd::_OptionsShowVowels_Action},
        {"OptionsLettercase", &PlayerWnd::_OptionsLettercase_Action},
        {"LettercaseUppercase", &PlayerWnd::_LettercaseUppercase_Action},
        {"LettercaseLowercase", &PlayerWnd::_LettercaseLowercase_Action},
        {"OptionsSpeakClues", &PlayerWnd::_OptionsSpeakClues_Action},
        {"SpeakCluesOff", &PlayerWnd::_SpeakCluesOff_Action},
        {"SpeakCluesOn", &PlayerWnd::_SpeakCluesOn_Action},
        {"HelpPuzzleDownloads", &PlayerWnd::_HelpPuzzleDownloads_Action},
        {"HelpWebSite", &PlayerWnd::_HelpWebSite_Action},
        {"AppleAbout", &PlayerWnd::_AppleAbout_Action},
    };
    for (const auto& [name, handler] : bindings) {
        QAction* a = menuItem(QLatin1String(name));
        if (!a || a->menu()) continue;  // a submenu parent only opens its submenu
        // The handler is copied into the lambda, since the loop variable is gone by the time the
        // action fires. runGuarded wraps each command, and the handler's bool result is not used
        // here.
        connect(a, &QAction::triggered, this, [this, h = handler] { runGuarded([&] { (this->*h)(); }); });
    }
    const std::pair<const char*, const char*> edits[] = {
        {"EditCut", "cut"}, {"EditCopy", "copy"}, {"EditPaste", "paste"}, {"EditSelectAll", "selectAll"}};
    for (const auto& [name, slot] : edits)
        if (QAction* a = menuItem(QLatin1String(name)))
            connect(a, &QAction::triggered, this, [s = slot] { editCommand(s); });

    // Menu states are brought up to date before any menu opens.
    for (QMenu* m : menuBar_->findChildren<QMenu*>())
        connect(m, &QMenu::aboutToShow, this, [this] { runGuarded([this] { Event_EnableMenuItems(); }); });
    // The Edit items depend on the focused field rather than on the document, so they get their
    // own update when the Edit menu opens.
    if (QMenu* edit = menuBar_->menu(QStringLiteral("EditMenu")))
        connect(edit, &QMenu::aboutToShow, this, [this] { updateEditItems(this); });
}

void PlayerWnd::Event_EnableMenuItems()
{
    FileOpen()->setEnabled(true);
    FilePageSetUp()->setEnabled(true);
    // Save is on only while the document has unsaved changes (gsavecrossword false); the other
    // items here are always on.
    FileSave()->setEnabled(!theGlobals().gsavecrossword);
    FileSaveAs()->setEnabled(true);
    FilePrint()->setEnabled(true);
    for (QAction* a : {OptionsLettercase(), OptionsShowFirstLetter(), OptionsSpeakClues(), SpeakCluesOff(),
                       SpeakCluesOn()})
        a->setEnabled(true);
}

// ---- File commands -----------------------------------------------------------------------------

bool PlayerWnd::_FileOpen_Action()
{
    openAfterPrompt();
    return true;
}

bool PlayerWnd::_FileSave_Action()
{
    // With nothing unsaved there is nothing to write, so the user gets the save error rather than
    // a silent no-op.
    if (theGlobals().gsavecrossword) {
        Globals::MessageOk(App::kSaveError(), App::kSaveError1(), QString());
        return true;
    }
    Globals::SavePZD();
    return true;
}

bool PlayerWnd::_FileSaveAs_Action()
{
    Globals& g = theGlobals();
    // A document with no words cannot be saved under a new name.
    if (g.totalwords <= 0) {
        Globals::MessageOk(App::kSaveError(), App::kSaveError1(), QString());
        return true;
    }
    // A cancelled dialog keeps the unsaved-changes flag as it was.
    const bool wasSaved = g.gsavecrossword;
    if (!Globals::SaveAsPZD()) g.gsavecrossword = wasSaved;
    return true;
}

bool PlayerWnd::_FilePageSetUp_Action()
{
    Globals& g = theGlobals();
    // The dialog edits a copy, so a cancelled dialog leaves g.settings as it was. A
    // pageSetupDialog hook, when one is set, takes the place of the built-in dialog.
    QString setup = g.settings;
    const bool confirmed = pageSetupDialog ? pageSetupDialog(setup) : pagesetup::runDialog(setup, nullptr);
    if (confirmed) g.settings = setup;
    return true;
}

bool PlayerWnd::_FilePrint_Action()
{
    Globals& g = theGlobals();
    if (g.totalwords <= 0) {
        Globals::MessageOk(App::kErrorAlert(), App::kErrorAlert23(), QString());
        return true;
    }
    // File > Print passes no title, while the toolbar's Print passes the program name.
    printPuzzle(nullptr, App::kInstruct());
    return true;
}

bool PlayerWnd::_FileQuit_Action()
{
    // Stopped keeps the window as it is. SavedMeanwhile means the document was saved while the
    // prompt was up, so only the window state is saved. Proceed leads to the quit request and then
    // saves the window state as well.
    switch (askToSaveChanges()) {
    case PromptOutcome::Stopped:
        break;
    case PromptOutcome::SavedMeanwhile:
        SaveWin();
        break;
    case PromptOutcome::Proceed:
        newLetGo_.reset();  // quitting lets the changes go for good
        if (quitRequest) quitRequest();
        SaveWin();
        break;
    }
    return true;
}

// ---- Help commands -------------------------------------------------------------------------------

bool PlayerWnd::_HelpPuzzleDownloads_Action()
{
    // The downloads page is the home page address with the page's path appended.
    openWebPage(QUrl(config::homePage() + QStringLiteral("/PuzzleDownloads.html")));
    return true;
}

bool PlayerWnd::_HelpWebSite_Action()
{
    openWebPage(QUrl(config::homePage()));
    return true;
}

bool PlayerWnd::_AppleAbout_Action()
{
    About::instance(this)->Show();
    return false;
}

// ---- The answer sheet ---------------------------------------------------------------------------

// Bound by name to "OptionsShowAnswers", which the menu bar does not have.
bool PlayerWnd::_OptionsShowAnswers_Action()
{
    // The answer password window opens only once a puzzle with words is loaded.
    if (theGlobals().totalwords > 0)
        PasswordWnd::instance(this);
    else
        Globals::MessageOk(App::kErrorAlert(), App::kErrorAlert24(), QString());
    return true;
}
