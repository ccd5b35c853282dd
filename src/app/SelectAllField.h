#pragma once
// The single-line text field of the dialogs' free-text entries (the answer-password
// field, the print options' title and instructions, the results window's name). It
// behaves exactly as a plain text field: Edit > Select All and the menu states are
// the platform's own.

#include <QLineEdit>

class SelectAllField : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // The field's menu-state update and Select All handler: both leave everything to
    // the platform's text editing; the handler reports the command as not handled.
    void Event_EnableMenuItems() {}
    bool _EditSelectAll_Action() { return false; }
};
