#pragma once
// The clue list of the main window (AcrossLBox, DownLBox): two columns, the clue
// number and the clue text, one selectable row, rows striped light and dark. The
// list does no key handling of its own: every key goes to onKeyDown (no type-ahead
// search, no arrow navigation), and the main window's handlers move the selection.
// A character that an input method commits (a dead-key or compose sequence such as
// ´ then e, or a character of an input method's keyboard) goes there too, as the text
// of one key.
// Focus events are reported only for focus moves within the window; a menu, a popup
// or a dialog taking the focus for a while leaves the selection as it is.

#include "solving/ClueNumbering.h"

#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>

class ClueListBox : public QTableWidget {
    Q_OBJECT

public:
    explicit ClueListBox(QWidget* parent = nullptr);
    ~ClueListBox() override;

    // Deletes all rows and appends these: number left-aligned, then the clue text.
    void setRows(const QList<ClueRow>& rows);
    // The selected row (ListIndex), -1 when none.
    int selectedPosition() const;
    // Selects the row at `position`; -1 or a position outside the rows deselects.
    void selectPosition(int position);

    // The list's events; the main window binds its handlers here.
    std::function<void()> onChange;       // the selected row changed (user or program)
    std::function<bool(const QString& key)> onKeyDown;
    std::function<void()> onDoubleClick;
    std::function<void()> onLostFocus;
    std::function<void()> onGotFocus;

    // The key text a key event stands for: the typed text, or the control codes
    // 8 (Backspace), 28-31 (Left, Right, Up, Down arrows), 127 (Delete); "" for keys
    // that the list ignores (modifiers alone, Tab).
    static QString keyText(const QKeyEvent& event);
    // True when a focus change for this reason is a move within the window.
    static bool isFocusMoveWithinWindow(Qt::FocusReason reason);

    void keyboardSearch(const QString&) override {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void reportSelection();
    int reported_ = -1;
};

// Paints each row's background in its stripe colour before the row's own drawing;
// the selected row keeps the view's selection highlight.
class ClueRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
