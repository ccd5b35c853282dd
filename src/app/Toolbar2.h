#pragma once
// The main window's toolbar: ten tools and a flexible space. Each tool is an action
// named as the tool (NewXW, OpenTool, ...), with its caption under its icon and its
// help tag as the tooltip. A click raises actionTriggered(item); the main window's
// Toolbar21_Action runs the tool.

#include <QList>
#include <QToolBar>

class QAction;

class Toolbar2 : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar2(QWidget* parent = nullptr);

    struct Item {
        const char* name;
        QString caption;
        QString helpTag;
        const char* icon;  // "" none (the flexible space)
    };
    // The eleven items in display order.
    static QList<Item> items();

    QAction* NewXW = nullptr;
    QAction* OpenTool = nullptr;
    QAction* SaveTool = nullptr;
    QAction* ToolItem4 = nullptr;  // the flexible space
    QAction* MarkTool = nullptr;
    QAction* ClearWordTool = nullptr;
    QAction* ClearAllTool = nullptr;
    QAction* TimerOnTool = nullptr;
    QAction* TimerOffTool = nullptr;
    QAction* PrintTool = nullptr;
    QAction* RemoveGraphicTool = nullptr;
};
