#pragma once
// The menu bar: File, Edit, Options and Help. Every entry carries its name as the
// object name (FileOpen, LettercaseUppercase, ...); the main window binds the commands
// to its _<Name>_Action handlers and sets the enabled states before a menu opens and
// before a shortcut is acted on. Shortcuts use the platform's command key (Ctrl).

#include <QMenuBar>

class QAction;
class QMenu;

class PlayerMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit PlayerMenuBar(QWidget* parent = nullptr);

    // The entry named `name` anywhere in the bar (a submenu parent gives its menu
    // action); nullptr when there is none.
    QAction* item(const QString& name) const;
    QMenu* menu(const QString& name) const;

    // One row of a menu's table.
    enum class Kind { Item, Separator, Submenu, SubmenuItem, QuitItem, AboutItem };
    struct Entry {
        const char* name;
        Kind kind;
        QString caption;
        const char* shortcut;  // "" none
        bool autoEnabled;
        const char* parent;    // submenu items: their submenu parent
    };
    static QList<Entry> fileEntries();
    static QList<Entry> editEntries();
    static QList<Entry> optionsEntries();
    static QList<Entry> helpEntries();

private:
    void Untitled0();  // File
    void Untitled1();  // Edit
    void Untitled2();  // Options
    void Untitled3();  // Help
    QMenu* build(const char* name, const QString& caption, const QList<Entry>& entries);
};
