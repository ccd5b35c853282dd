#include "solving/ui/ClueListBox.h"

#include "platform/Platform.h"
#include "solving/Solving.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>

ClueListBox::ClueListBox(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(2);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);  // Tab moves between the lists
    setAttribute(Qt::WA_InputMethodEnabled);  // characters composed by an input method arrive as commits
    setItemDelegate(new ClueRowDelegate(this));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { reportSelection(); });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { reportSelection(); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { reportSelection(); });
}

ClueListBox::~ClueListBox()
{
    // The model goes with the view's children and resets on its way: report nothing.
    disconnect(model(), nullptr, this, nullptr);
    disconnect(selectionModel(), nullptr, this, nullptr);
    onChange = nullptr;
    onKeyDown = nullptr;
    onDoubleClick = nullptr;
    onLostFocus = nullptr;
    onGotFocus = nullptr;
}

void ClueListBox::setRows(const QList<ClueRow>& rows)
{
    clearSelection();
    setRowCount(0);
    reportSelection();
    setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        auto* number = new QTableWidgetItem(rows[i].number);
        number->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        auto* clue = new QTableWidgetItem(rows[i].clue);
        clue->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        clue->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(i, 0, number);
        setItem(i, 1, clue);
    }
}

int ClueListBox::selectedPosition() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ClueListBox::selectPosition(int position)
{
    if (position < 0 || position >= rowCount()) {
        clearSelection();
    } else if (position != selectedPosition()) {
        const QModelIndex index = model()->index(position, 0);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
    reportSelection();
}

void ClueListBox::reportSelection()
{
    const int now = selectedPosition();
    if (now == reported_) return;
    reported_ = now;
    if (onChange) onChange();
}

QString ClueListBox::keyText(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {};
    default: break;
    }
    // Keys without text (function keys, Home, Page Up ...) still reach the handler,
    // which refuses them.
    return event.text().isEmpty() ? QString(QChar(0)) : event.text();
}

bool ClueListBox::isFocusMoveWithinWindow(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::ActiveWindowFocusReason:  // a dialog or another window came and went
    case Qt::PopupFocusReason:         // a menu or popup opened
    case Qt::MenuBarFocusReason:
        return false;
    default:
        return true;
    }
}

void ClueListBox::keyPressEvent(QKeyEvent* event)
{
    const QString key = keyText(*event);
    if (key.isEmpty()) {
        event->ignore();
        return;
    }
    bool handled = true;
    if (onKeyDown) handled = onKeyDown(key);
    if (handled) event->accept();
    else event->ignore();
}

void ClueListBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Text still being composed is not shown; the committed text is typed like a key.
    event->accept();
    const QString committed = event->commitString();
    if (!committed.isEmpty() && onKeyDown) onKeyDown(committed);
}

void ClueListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    // The view takes input method text only while the current row can be edited, and no
    // row is edited here; the list takes it all the same, as typed letters.
    setAttribute(Qt::WA_InputMethodEnabled);
}

void ClueListBox::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    // The view switches input methods off again whenever it takes the focus (Tab from the
    // other list, a dialog gone): the list takes their text all the same.
    setAttribute(Qt::WA_InputMethodEnabled);
    if (isFocusMoveWithinWindow(event->reason()) && onGotFocus) onGotFocus();
}

void ClueListBox::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    if (isFocusMoveWithinWindow(event->reason()) && onLostFocus) onLostFocus();
}

void ClueListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableWidget::mouseDoubleClickEvent(event);
    if (onDoubleClick) onDoubleClick();
}

void ClueRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->fillRect(option.rect, clueRowBackground(index.row(), platform::appearance().isDark()));
    QStyledItemDelegate::paint(painter, option, index);
}
