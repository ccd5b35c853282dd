// The print options sheet: its form, its opening from Globals, and what each control,
// OK and Cancel leave in Globals.

#include "print_support.h"

#include "app/SelectAllField.h"
#include "printing/ui/PPrintWnd.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Maps the widget's corner into sheet coordinates and keeps its size, so expected rectangles are
// measured from the sheet even for controls nested in other widgets.
QRect inSheet(QWidget* sheet, QWidget* w) { return QRect(w->mapTo(sheet, QPoint(0, 0)), w->size()); }

TEST(PrintOptions, FormMatchesItsDesign)
{
    Globals g;
    PPrintWnd sheet(nullptr, g);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Printing Options"));
    EXPECT_EQ(sheet.size(), QSize(563, 378));
    EXPECT_EQ(sheet.minimumSize(), sheet.maximumSize());
    EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
    // A null text, written {}, skips the text check; the edit fields and the popup menu use it.
    struct Case {
        QWidget* w;
        QRect rect;
        QString text;
    } cases[] = {
        {sheet.StaticText1(), {27, 22, 510, 38}, QStringLiteral("Make your selections clicking the buttons below and then click OK. ")},
        {sheet.StaticText2(), {22, 66, 442, 20}, QStringLiteral("Enter a Title for your Puzzle.")},
        {sheet.EditField1(), {20, 85, 521, 22}, {}},
        {sheet.StaticText3(), {22, 116, 442, 20}, QStringLiteral("Enter the instructions you wish to appear at the top of your Puzzle.")},
        {sheet.EditField2(), {20, 135, 520, 48}, {}},
        {sheet.GroupBox3(), {21, 195, 154, 129}, QStringLiteral("Puzzle")},
        {sheet.PopupMenu1(), {38, 219, 116, 20}, {}},
        {sheet.CheckBox3(), {38, 245, 127, 20}, QStringLiteral("Clues")},
        {sheet.CheckBox1(), {38, 271, 127, 20}, QStringLiteral("Border")},
        {sheet.GroupBox1(), {374, 195, 168, 129}, QStringLiteral("Hints - Show...")},
        {sheet.RadioButton1(), {393, 221, 141, 21}, QStringLiteral("First Letter")},
        {sheet.RadioButton2(), {393, 244, 141, 20}, QStringLiteral("Vowels")},
        {sheet.RadioButton14(), {393, 292, 141, 20}, QStringLiteral("No Hint")},
        {sheet.CancelBtn(), {374, 336, 79, 22}, QStringLiteral("Cancel")},
        {sheet.OKBtn(), {464, 336, 79, 22}, QStringLiteral("OK")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w->objectName().toStdString());
        EXPECT_EQ(inSheet(&sheet, c.w), c.rect);
        // Labels, buttons and group boxes hold their text in different properties, and no widget
        // is more than one of these classes, so at most one cast sets the text.
        QString text;
        if (auto* l = qobject_cast<QLabel*>(c.w)) text = l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(c.w)) text = b->text();
        if (auto* b = qobject_cast<QGroupBox*>(c.w)) text = b->title();
        if (!c.text.isNull()) {
            EXPECT_EQ(text, c.text);
        }
    }
    ASSERT_EQ(sheet.PopupMenu1()->count(), 3);
    EXPECT_EQ(sheet.PopupMenu1()->itemText(0), QStringLiteral("Drop Shadow"));
    EXPECT_EQ(sheet.PopupMenu1()->itemText(1), QStringLiteral("Blackouts"));
    EXPECT_EQ(sheet.PopupMenu1()->itemText(2), QStringLiteral("Plain Grid"));
    EXPECT_TRUE(sheet.OKBtn()->isDefault());
}

// Clues off and border on are preset so the checks show the opening overwriting them: clues on,
// border off, worksheet and wordlisttype 1, no blackouts and no hint. The instructions are kept,
// and the unset title becomes the default name in both g and EditField1.
TEST(PrintOptions, FirstOpeningStoresItsDefaults)
{
    Globals g;
    g.printclues = false;
    g.printborder = true;
    g.instructions = QStringLiteral("Fill it in.");
    PPrintWnd sheet(nullptr, g);
    EXPECT_EQ(sheet.PopupMenu1()->currentIndex(), 0);
    EXPECT_TRUE(sheet.RadioButton14()->isChecked());
    EXPECT_TRUE(sheet.CheckBox3()->isChecked());
    EXPECT_FALSE(sheet.CheckBox1()->isChecked());
    EXPECT_EQ(g.blackouts, 0);
    EXPECT_EQ(g.phints, 0);
    EXPECT_TRUE(g.printclues);
    EXPECT_FALSE(g.printborder);
    EXPECT_EQ(g.worksheet, 1);
    EXPECT_EQ(g.wordlisttype, 1);
    EXPECT_EQ(g.Puzzletitle, QStringLiteral("Dizoruriv Evoziv Avor"));
    EXPECT_EQ(sheet.EditField1()->text(), QStringLiteral("Dizoruriv Evoziv Avor"));
    EXPECT_EQ(sheet.EditField2()->text(), QStringLiteral("Fill it in."));
}

TEST(PrintOptions, ChoicesStayAfterCancelAndShowAtTheNextOpening)
{
    Globals g;
    g.Puzzletitle = QStringLiteral("Planets");
    g.instructions = QStringLiteral("Answer them.");
    {
        PPrintWnd sheet(nullptr, g);
        // Index 2 gives blackouts 2 and RadioButton2 gives phints 2; clicking CheckBox3, which is
        // checked on opening, turns clues off.
        sheet.PopupMenu1()->setCurrentIndex(2);
        sheet.RadioButton2()->click();
        sheet.CheckBox3()->click();
        sheet.EditField1()->setText(QStringLiteral("Changed"));
        sheet.EditField2()->setText(QStringLiteral("Changed too"));
        sheet.CancelBtn()->click();
        EXPECT_TRUE(sheet.closed());
    }
    EXPECT_EQ(g.ButtonPressed, QStringLiteral("Cancel"));
    EXPECT_EQ(g.blackouts, 2);
    EXPECT_EQ(g.phints, 2);
    EXPECT_FALSE(g.printclues);
    EXPECT_EQ(g.Puzzletitle, QStringLiteral("Planets"));
    EXPECT_EQ(g.instructions, QStringLiteral("Answer them."));

    PPrintWnd again(nullptr, g);
    EXPECT_EQ(again.PopupMenu1()->currentIndex(), 2);
    EXPECT_TRUE(again.RadioButton2()->isChecked());
    // Clues are checked again although Cancel stored them off, because each opening resets
    // printclues to true; the popup and radio choices come back from g.
    EXPECT_TRUE(again.CheckBox3()->isChecked());
    EXPECT_TRUE(g.printclues);
}

TEST(PrintOptions, OkStoresTheFieldsAsTypedAndTheBorderUntilTheNextOpening)
{
    // A title with outer spaces is stored untrimmed; a null title is stored as it is, but the next
    // opening shows the default name.
    struct Case {
        QString title;
    } cases[] = {{QStringLiteral("  Spaced title ")}, {QString()}};
    for (const Case& c : cases) {
        Globals g;
        // Preset so that the empty value seen after OK proves the sheet cleared it.
        g.ButtonPressed = QStringLiteral("Cancel");
        {
            PPrintWnd sheet(nullptr, g);
            sheet.EditField1()->setText(c.title);
            sheet.EditField2()->setText(QStringLiteral("Use a pencil."));
            sheet.CheckBox1()->click();
            sheet.RadioButton1()->click();
            sheet.OKBtn()->click();
        }
        EXPECT_EQ(g.ButtonPressed, QString());
        EXPECT_EQ(g.Puzzletitle, c.title);
        EXPECT_EQ(g.instructions, QStringLiteral("Use a pencil."));
        EXPECT_TRUE(g.printborder);
        EXPECT_EQ(g.phints, 1);
        PPrintWnd again(nullptr, g);
        // The border choice lasts only until the next opening sets printborder back to false,
        // while the hint choice is shown again.
        EXPECT_FALSE(g.printborder);
        EXPECT_TRUE(again.RadioButton1()->isChecked());
        EXPECT_EQ(again.EditField1()->text(), c.title.isEmpty() ? QStringLiteral("Dizoruriv Evoziv Avor") : c.title);
    }
}

TEST(PrintOptions, ReturnPressesOkAndEscapeCancels)
{
    struct Case {
        int key;
        QString pressed;
    } cases[] = {{Qt::Key_Return, QString()}, {Qt::Key_Escape, QStringLiteral("Cancel")}};
    for (const Case& c : cases) {
        Globals g;
        // A third value, so that Return, which leaves it empty like OK, and Escape, which sets
        // Cancel, can both be told apart from an untouched field.
        g.ButtonPressed = QStringLiteral("unset");
        PPrintWnd sheet(nullptr, g);
        sheet.show();
        sheet.EditField1()->setText(QStringLiteral("Typed"));
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(sheet.EditField1(), &press);
        EXPECT_TRUE(sheet.closed());
        EXPECT_EQ(g.ButtonPressed, c.pressed);
        // After Escape the typed title is dropped and g keeps the default name written at opening.
        EXPECT_EQ(g.Puzzletitle, c.pressed.isEmpty() ? QStringLiteral("Typed") : QStringLiteral("Dizoruriv Evoziv Avor"));
    }
}

TEST(PrintOptions, ShowModalReturnsOnceTheSheetHasClosed)
{
    Globals g;
    int shown = 0;
    // The hook gets the sheet before it is shown and clicks OK at once, so the test passes only if
    // showModal returns after that close.
    PPrintWnd::beforeShowHook() = [&](PPrintWnd& sheet) {
        ++shown;
        sheet.OKBtn()->click();
    };
    PPrintWnd::showModal(nullptr, g);
    // Cleared at once, since the hook is shared by every later PPrintWnd opening.
    PPrintWnd::beforeShowHook() = nullptr;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(g.ButtonPressed, QString());
}

}  // namespace
