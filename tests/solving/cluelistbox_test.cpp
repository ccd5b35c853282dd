/*
 * Exercises the clue list widget through synthetic Qt events. The fixture builds a window holding
 * the list and a line edit, hooks every callback to a counter, and fills three rows. The tests
 * check four things: each selection change is reported once, keys reach the key handler without
 * moving the selection, only focus moves inside the window are reported, and double clicks are
 * passed on. Row striping is checked in both light and dark appearance.
 */
#include "FakePlatform.h"

#include "solving/ui/ClueListBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Small stand-ins for QTest's event helpers.
void keyClick(QWidget* w, int key, const QString& text = {})
{
    // A key press and then its release, both sent straight to the widget with no modifier.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void mouse(QWidget* w, QEvent::Type type, QPoint at)
{
    // The release carries NoButton in its button state, because the left button is no longer held
    // once it is released.
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void mouseClick(QWidget* w, QPoint at)
{
    mouse(w, QEvent::MouseButtonPress, at);
    mouse(w, QEvent::MouseButtonRelease, at);
}

void mouseDoubleClick(QWidget* w, QPoint at)
{
    // Sends press, release, double click and release in turn. The first press selects the row
    // before the double click arrives.
    mouseClick(w, at);
    mouse(w, QEvent::MouseButtonDblClick, at);
    mouse(w, QEvent::MouseButtonRelease, at);
}

QList<ClueRow> sampleRows()
{
    // Each row holds a number, a clue text and a word index.
    return {{QStringLiteral("1"), QStringLiteral("Closest planet to the Sun"), 1},
            {QStringLiteral("4"), QStringLiteral("Red planet"), 2},
            {QStringLiteral("7"), QStringLiteral("Ringed giant"), 3}};
}

struct ListFixture : testing::Test {
    fake::Platform fp;
    QWidget window;
    // Parented to window, so window deletes the list and the line edit when the fixture ends.
    ClueListBox* list = new ClueListBox(&window);
    QLineEdit* other = new QLineEdit(&window);
    // Reads selectedPosition inside the handler, so each entry is the position after that change.
    QList<int> changes;  // selected position at every change event
    QStringList keys;
    int lost = 0, gained = 0, doubleClicks = 0;

    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(other);
        list->horizontalHeader()->setVisible(false);
        list->verticalHeader()->setVisible(false);
        list->horizontalHeader()->setStretchLastSection(true);
        list->setShowGrid(false);
        list->onChange = [this] { changes << list->selectedPosition(); };
        list->onKeyDown = [this](const QString& k) {
            keys << k;
            // Returns true for every key, so the tests see whether the list still moves its
            // selection on its own.
            return true;
        };
        list->onLostFocus = [this] { ++lost; };
        list->onGotFocus = [this] { ++gained; };
        list->onDoubleClick = [this] { ++doubleClicks; };
        list->setRows(sampleRows());
        window.resize(300, 300);
        window.show();
        window.activateWindow();
        // Makes the window active, so later focus changes arrive with in-window reasons.
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }

    // Column 1 holds the clue text, and its centre is a point inside the row.
    QPoint rowCentre(int row) const { return list->visualRect(list->model()->index(row, 1)).center(); }
};

TEST_F(ListFixture, EveryChangeOfTheSelectedRowIsReportedOnce)
{
    // Selecting 1 reports 1 and the repeat is ignored. The click on row 2 reports 2, then -1 and 0
    // follow, and the refill drops the selection with -1: {1, 2, -1, 0, -1}.
    list->selectPosition(1);
    list->selectPosition(1);
    mouseClick(list->viewport(), rowCentre(2));
    list->selectPosition(-1);
    list->selectPosition(0);
    list->setRows(sampleRows().mid(0, 1));  // refilling drops the selection
    EXPECT_EQ(changes, (QList<int>{1, 2, -1, 0, -1}));
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(list->item(0, 1)->text(), QStringLiteral("Closest planet to the Sun"));
    EXPECT_TRUE(list->item(0, 0)->textAlignment() & Qt::AlignLeft);
}

TEST_F(ListFixture, KeysGoToTheHandlerAndNeverMoveTheSelection)
{
    list->setFocus();
    list->selectPosition(0);
    changes.clear();
    // Type-ahead would jump to the row starting with "r", so a change here would show the list
    // moving on its own.
    keyClick(list, Qt::Key_R, QStringLiteral("r"));  // type-ahead would jump to "Red planet"
    keyClick(list, Qt::Key_R, QStringLiteral("R"));
    keyClick(list, Qt::Key_Down);
    keyClick(list, Qt::Key_End);
    keyClick(list, Qt::Key_Backspace, QString(QChar(8)));
    keyClick(list, Qt::Key_Shift);  // a modifier alone is no key
    // Down reaches the handler as character 31, End as character 0 and Backspace as character 8.
    // Shift alone sends nothing.
    EXPECT_EQ(keys, (QStringList{QStringLiteral("r"), QStringLiteral("R"), QString(QChar(31)), QString(QChar(0)),
                                 QString(QChar(8))}));
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(list->selectedPosition(), 0);
}

TEST_F(ListFixture, OnlyFocusMovesWithinTheWindowAreReported)
{
    // Focus is put on the line edit first and the counters are reset, so only the moves below are
    // counted.
    other->setFocus(Qt::OtherFocusReason);
    gained = lost = 0;
    list->setFocus(Qt::OtherFocusReason);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(gained, 1);
    EXPECT_EQ(lost, 1);
    // Focus events from popups, window activation and the menu bar are sent, and none of them
    // changes the counts of 1.
    for (Qt::FocusReason r : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason, Qt::MenuBarFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, r);
        QApplication::sendEvent(list, &out);
        QFocusEvent in(QEvent::FocusIn, r);
        QApplication::sendEvent(list, &in);
    }
    EXPECT_EQ(gained, 1);
    EXPECT_EQ(lost, 1);
}

TEST_F(ListFixture, DoubleClickIsReported)
{
    mouseDoubleClick(list->viewport(), rowCentre(1));
    EXPECT_EQ(doubleClicks, 1);
    // The first press of the double click selected row 1.
    EXPECT_EQ(list->selectedPosition(), 1);
}

TEST_F(ListFixture, RowsAreStripedLightAndDark)
{
    struct Case {
        bool dark;
        QRgb even, odd;
    };
    // Expected colours of even and odd rows for light and dark appearance.
    for (const Case c : {Case{false, qRgb(255, 255, 255), qRgb(182, 211, 253)},
                         Case{true, qRgb(80, 80, 80), qRgb(42, 75, 129)}}) {
        // Switches the fake platform's appearance before the grab, so the list paints with the new
        // colours.
        fp.appearance.dark = c.dark;
        // Clears the selection so that no selection colour covers the stripe being probed.
        list->selectPosition(-1);
        const QImage shot = list->viewport()->grab().toImage();
        // Probe near the right end of each row, away from the text.
        const QRect r0 = list->visualRect(list->model()->index(0, 1));
        const QRect r1 = list->visualRect(list->model()->index(1, 1));
        EXPECT_EQ(shot.pixel(r0.right() - 3, r0.top() + 2), c.even) << c.dark;
        EXPECT_EQ(shot.pixel(r1.right() - 3, r1.top() + 2), c.odd) << c.dark;
        // The third row is probed at row 1's right edge, since both rows share the column, and it
        // must match the first row's colour again.
        EXPECT_EQ(shot.pixel(r1.right() - 3, list->visualRect(list->model()->index(2, 1)).top() + 2), c.even);
    }
}

}  // namespace
