/*
 * Builds the main toolbar from the items table. The constructor walks items() in order and stores
 * each created action through the members array, so the table and that array must list the same
 * tools in the same order. An item with an empty icon name becomes an expanding blank widget.
 * Every other item becomes an icon action whose tooltip and status tip are its help tag.
 */
#include "app/Toolbar2.h"

#include "app/App.h"
#include "app/Pictures.h"

#include <QAction>
#include <QSizePolicy>
#include <QWidget>

QList<Toolbar2::Item> Toolbar2::items()
{
    // The list is built anew on each call, taking its captions and help tags from App's text
    // accessors.
    return {
        {"NewXW", App::kFileNew(), App::kToolHelp9(), "NewZuzedavev"},
        {"OpenTool", App::kToolOpen(), App::kToolHelp8(), "OpenIcon2"},
        {"SaveTool", App::kToolSave(), App::kToolHelp7(), "SaveIcon2"},
        {"ToolItem4", QStringLiteral("Untitled"), QString(), ""},
        {"MarkTool", App::kToolMark(), App::kToolHelp6(), "MarkIcon"},
        {"ClearWordTool", App::kToolClearWord(), App::kToolHelp5(), "ClearIcon"},
        {"ClearAllTool", App::kToolClearAll(), App::kToolHelp4(), "ClearIcon"},
        {"TimerOnTool", App::kToolTimerOn(), App::kToolHelp3(), "TimerIcon"},
        {"TimerOffTool", App::kToolTimerOff(), App::kToolHelp2(), "StopIcon"},
        {"PrintTool", App::kToolPrint(), App::kToolHelp1(), "PrintIcon2"},
        {"RemoveGraphicTool", App::kToolRemoveImage(), App::kToolHelp(), "RemoveImageIcon"},
    };
}

Toolbar2::Toolbar2(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("Toolbar21"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    // Right-clicks on the bar open no menu at all.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Slot i receives the action made from item i, so reordering one list without the other
    // assigns actions to the wrong members.
    QAction** members[] = {&NewXW,        &OpenTool,     &SaveTool,    &ToolItem4, &MarkTool,         &ClearWordTool,
                         &ClearAllTool, &TimerOnTool,  &TimerOffTool, &PrintTool, &RemoveGraphicTool};
    int i = 0;
    for (const Item& it : items()) {
        QAction* a = nullptr;
        // An icon name whose first character is the terminator, that is "", marks the flexible
        // space.
        if (!*it.icon) {
            auto* space = new QWidget(this);
            space->setObjectName(QLatin1String(it.name));
            // Expanding horizontally, the space takes the spare width and pushes the tools after
            // it to the far end.
            space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            // The caption is set on the returned action; the blank widget draws nothing itself.
            a = addWidget(space);
            a->setText(it.caption);
        } else {
            a = addAction(pictures::icon(QLatin1String(it.icon)), it.caption);
            a->setToolTip(it.helpTag);
            a->setStatusTip(it.helpTag);
        }
        // Naming each action after its tool lets it be found by that name.
        a->setObjectName(QLatin1String(it.name));
        a->setEnabled(true);
        *members[i++] = a;
    }
}
