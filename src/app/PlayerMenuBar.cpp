/*
 * Builds the player's four menus from tables of entries. Each entry gives the object name, kind,
 * caption, shortcut, starting enabled state and, for submenu items, the submenu's object name.
 * Every action and menu gets its entry's name as object name, and item() and menu() look them up
 * by that name. The bar is drawn inside the window rather than handed to a native menu bar.
 */
#include "app/PlayerMenuBar.h"

#include "app/App.h"

#include <QAction>
#include <QMenu>

PlayerMenuBar::PlayerMenuBar(QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("PlayerMenuBar"));
    setNativeMenuBar(false);
    Untitled0();
    // The call order sets the menu order: File, Edit, Options, Help.
    Untitled1();
    Untitled2();
    Untitled3();
}

QList<PlayerMenuBar::Entry> PlayerMenuBar::fileEntries()
{
    // FileOpen, FileSave, FileSaveAs and FilePrint start disabled; the other rows start enabled.
    return {
        {"FileOpen", Kind::Item, App::kFileOpen(), "Ctrl+O", false, ""},
        {"FileSave", Kind::Item, App::kFileSave(), "Ctrl+S", false, ""},
        {"FileSaveAs", Kind::Item, App::kFileSaveAs(), "Ctrl+Shift+S", false, ""},
        {"UntitledMenu2", Kind::Separator, QStringLiteral("-"), "", true, ""},
        {"FilePageSetUp", Kind::Item, App::kFilePageSetup(), "", true, ""},
        {"FilePrint", Kind::Item, App::kFilePrint(), "Ctrl+P", false, ""},
        {"UntitledItem1", Kind::Separator, QStringLiteral("-"), "", true, ""},
        {"FileQuit", Kind::QuitItem, App::kFileQuit(), "Ctrl+Q", true, ""},
    };
}

QList<PlayerMenuBar::Entry> PlayerMenuBar::editEntries()
{
    return {
        {"EditCut", Kind::Item, App::kEditCut(), "Ctrl+X", true, ""},
        {"EditCopy", Kind::Item, App::kEditCopy(), "Ctrl+C", true, ""},
        {"EditPaste", Kind::Item, App::kEditPaste(), "Ctrl+V", true, ""},
        {"UntitledSeparator", Kind::Separator, QStringLiteral("-"), "", true, ""},
        {"EditSelectAll", Kind::Item, App::kEditSelectAll(), "Ctrl+A", true, ""},
    };
}

QList<PlayerMenuBar::Entry> PlayerMenuBar::optionsEntries()
{
    return {
        {"OptionsShowFirstLetter", Kind::Item, App::kShowFirstLetter(), "Ctrl+F", true, ""},
        {"OptionsShowVowels", Kind::Item, App::kShowVowels(), "", true, ""},
        {"UntitledMenu0", Kind::Separator, QStringLiteral("-"), "", true, ""},
        {"OptionsLettercase", Kind::Submenu, App::kLettercase(), "", true, ""},
        {"LettercaseUppercase", Kind::SubmenuItem, App::kUppercase(), "Ctrl+U", true, "OptionsLettercase"},
        {"LettercaseLowercase", Kind::SubmenuItem, App::kLowercase(), "Ctrl+L", true, "OptionsLettercase"},
        {"OptionsSpeakClues", Kind::Submenu, App::kSpeakClues(), "", true, ""},
        {"SpeakCluesOff", Kind::SubmenuItem, App::kOff(), "", true, "OptionsSpeakClues"},
        {"SpeakCluesOn", Kind::SubmenuItem, App::kOn(), "", true, "OptionsSpeakClues"},
    };
}

QList<PlayerMenuBar::Entry> PlayerMenuBar::helpEntries()
{
    return {
        {"HelpPuzzleDownloads", Kind::Item, QStringLiteral("Free Web Downloads"), "", true, ""},
        {"HelpWebSite", Kind::Item, QStringLiteral("ZDP on the Web"), "", true, ""},
        {"UntitledSeparator0", Kind::Separator, QStringLiteral("-"), "", true, ""},
        {"AppleAbout", Kind::AboutItem, App::kHelpAboutPlayer(), "", true, ""},
    };
}

void PlayerMenuBar::Untitled0() { build("FileMenu", App::kFile(), fileEntries()); }
void PlayerMenuBar::Untitled1() { build("EditMenu", App::kEdit(), editEntries()); }
void PlayerMenuBar::Untitled2() { build("OptionsMenu", App::kOptions(), optionsEntries()); }
void PlayerMenuBar::Untitled3() { build("HelpMenu", App::kHelp(), helpEntries()); }

QMenu* PlayerMenuBar::build(const char* name, const QString& caption, const QList<Entry>& entries)
{
    auto* top = new QMenu(caption, this);
    top->setObjectName(QLatin1String(name));
    top->menuAction()->setObjectName(QLatin1String(name));
    addMenu(top);
    for (const Entry& e : entries) {
        QMenu* target = top;
        // The lookup searches every menu under the bar, so a submenu's name has to be unique
        // across the whole bar.
        if (e.kind == Kind::SubmenuItem) target = findChild<QMenu*>(QLatin1String(e.parent));
        QAction* a = nullptr;
        switch (e.kind) {
        case Kind::Separator:
            a = target->addSeparator();
            break;
        case Kind::Submenu: {
            QMenu* sub = target->addMenu(e.caption);
            sub->setObjectName(QLatin1String(e.name));
            a = sub->menuAction();
            break;
        }
        default:
            a = target->addAction(e.caption);
            // An empty shortcut is skipped. Text such as "Ctrl+Shift+S" is parsed by QKeySequence
            // in its portable form.
            if (*e.shortcut) a->setShortcut(QKeySequence(QLatin1String(e.shortcut)));
            // Quit and About get their platform roles. Every other item gets NoRole, so Qt's text
            // heuristics cannot move it to another menu.
            if (e.kind == Kind::QuitItem) a->setMenuRole(QAction::QuitRole);
            else if (e.kind == Kind::AboutItem) a->setMenuRole(QAction::AboutRole);
            else a->setMenuRole(QAction::NoRole);
            break;
        }
        // For a submenu, the QMenu and its menu action carry the same object name. Top-level menus
        // get the same pairing above.
        a->setObjectName(QLatin1String(e.name));
        a->setVisible(true);
        // Commands that are not auto-enabled stay off until the menu-state update.
        a->setEnabled(e.autoEnabled);
    }
    return top;
}

QAction* PlayerMenuBar::item(const QString& name) const
{
    // A menu with this name comes first and its menu action is returned, so "OptionsLettercase"
    // gives the submenu's action.
    if (QMenu* m = menu(name)) return m->menuAction();
    const QList<QAction*> all = findChildren<QAction*>(name);
    // Otherwise the first matching action without a menu is preferred. An action with a menu is
    // returned only as the fallback.
    for (QAction* a : all)
        if (!a->menu()) return a;
    return all.isEmpty() ? nullptr : all.first();
}

QMenu* PlayerMenuBar::menu(const QString& name) const { return findChild<QMenu*>(name); }
