// The main window's form: its controls, toolbar, menu bar and proportional resizing.
#include "ShellFixture.h"

#include "app/MainControls.h"
#include "app/PlayerMenuBar.h"
#include "app/Resizer.h"
#include "app/Toolbar2.h"
#include "app/WidgetText.h"
#include "platform/Fonts.h"
#include "solving/ui/ClueListBox.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

// One expected control: its object name, its geometry in content coordinates, its text, its text
// size and whether it is shown.
struct ControlRow {
    const char* name;
    QRect geometry;
    const char* text;       // nullptr: not a text control
    double textSize;        // 0: the player reset sets it (labels) or not checked
    bool visible;
};

}  // namespace

TEST_F(ShellTest, ControlsSitAtTheFormGeometryWithTheirTextsAndFonts)
{
    TestWindow w;
    // Four buttons (Break, New, DrawRefresh, ShowAns) exist but are hidden. Every other control is
    // shown.
    const ControlRow rows[] = {
        {"RoundRectangle1", {20, 45, 760, 531}, nullptr, 0, true},
        {"DownST", {566, 313, 194, 24}, "Down Clues", 0, true},
        {"AcrossST", {566, 56, 194, 24}, "Across Clues", 0, true},
        {"AcrossLBox", {536, 82, 224, 210}, nullptr, 12, true},
        {"Canvas2", {40, 65, 475, 484}, nullptr, 0, true},
        {"Canvas1", {50, 75, 455, 464}, nullptr, 0, true},
        {"DownLBox", {536, 339, 224, 210}, nullptr, 12, true},
        {"StaticText2", {20, 18, 126, 24}, "Current Clue:", 0, true},
        {"PushButton1", {693, 574, 80, 20}, "Break", 0, false},
        {"HintcntLabel", {625, 18, 95, 24}, "Hint Count", 0, true},
        {"Hintcnt1", {727, 18, 34, 24}, "0", 0, true},
        {"PushButton2", {609, 574, 80, 22}, "New", 0, false},
        {"PushButton3", {506, 574, 98, 20}, "DrawRefresh", 0, false},
        {"CurrentClueEF", {151, 18, 462, 24}, "Load a puzzle from the menu to solve!", 0, true},
        {"ShowAnswersBtn", {533, 20, 80, 20}, "ShowAns", 0, false},
    };
    for (const ControlRow& r : rows) {
        SCOPED_TRACE(r.name);
        // FindDirectChildrenOnly makes the test fail unless each control is a direct child of the
        // content widget.
        auto* c = w.content()->findChild<QWidget*>(QLatin1String(r.name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->geometry(), r.geometry);
        EXPECT_EQ(!c->isHidden(), r.visible);
        if (r.text) {
            if (auto* l = qobject_cast<QLabel*>(c)) {
                EXPECT_EQ(l->text(), QLatin1String(r.text));
            }
            if (auto* b = qobject_cast<QPushButton*>(c)) {
                EXPECT_EQ(b->text(), QLatin1String(r.text));
                // Every push button with a listed text must also be disabled.
                EXPECT_FALSE(b->isEnabled());
            }
        }
        // A size of 0 skips this check. The labels are checked after the loop against the size the
        // reset computed.
        if (r.textSize > 0) {
            EXPECT_DOUBLE_EQ(ui::textSize(c), r.textSize);
        }
        if (qobject_cast<QLabel*>(c)) {
            EXPECT_EQ(c->font().families(), platform::font(platform::FontRole::FormLabels).families());
        }
        if (qobject_cast<ClueListBox*>(c)) {
            EXPECT_EQ(c->font().families(), platform::font(platform::FontRole::ClueLists).families());
        }
    }
    // Stacking follows the creation order: the grid canvas lies over its frame, both
    // over the panel.
    const QObjectList kids = w.content()->children();
    // children() lists the widgets in creation order, and later children paint over earlier ones.
    EXPECT_LT(kids.indexOf(w.RoundRectangle1()), kids.indexOf(w.Canvas2()));
    EXPECT_LT(kids.indexOf(w.Canvas2()), kids.indexOf(w.Canvas1()));

    // The player reset sized the six labels from the window height it found.
    const double size = float(14 * double(w.windowHeight()) / 611);
    for (QLabel* l : {w.StaticText2(), w.AcrossST(), w.DownST(), w.CurrentClueEF(), w.HintcntLabel(), w.Hintcnt1()})
        EXPECT_DOUBLE_EQ(ui::textSize(l), size) << l->objectName().toStdString();

    // Only the two clue lists take the focus, Across first.
    for (QWidget* c : w.content()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_EQ(c->focusPolicy() != Qt::NoFocus, c == w.AcrossLBox() || c == w.DownLBox())
            << c->objectName().toStdString();
    QWidget* next = w.AcrossLBox()->nextInFocusChain();
    while (next != w.AcrossLBox() && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    EXPECT_EQ(next, w.DownLBox());
    EXPECT_EQ(w.AcrossLBox()->columnCount(), 2);
    EXPECT_EQ(w.AcrossLBox()->rowCount(), 0);
}

TEST_F(ShellTest, OpenHandlerLeavesTimersOffUpperCaseAndNothingToSave)
{
    TestWindow w;
    Globals& g = theGlobals();
    // Both timers start stopped. Timer1 repeats every second, and Timer2 fires once after 4
    // seconds.
    EXPECT_FALSE(w.Timer1()->isActive());
    EXPECT_FALSE(w.Timer2()->isActive());
    EXPECT_EQ(w.Timer1()->interval(), 1000);
    EXPECT_FALSE(w.Timer1()->isSingleShot());
    EXPECT_EQ(w.Timer2()->interval(), 4000);
    EXPECT_TRUE(w.Timer2()->isSingleShot());
    EXPECT_EQ(w.plettercase, 1);
    EXPECT_EQ(w.playpick, 1);
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_EQ(g.xzone, 25);
    EXPECT_EQ(g.yzone, 20);
    EXPECT_TRUE(w.bIHaveBeenInited);
    EXPECT_GT(w.myID, 0);
    EXPECT_EQ(w.windowTitle(), "Zuzedavev Zandor V7 Player");
    EXPECT_FALSE(g.Buffpicture.isNull());
    // DownClues holds 101 entries from the start, before any puzzle is loaded.
    EXPECT_EQ(w.DownClues.size(), 101);
    // Closing at once asks nothing.
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(fakes.dialogs.messages.isEmpty());
    EXPECT_EQ(w.quits, 1);
}

TEST_F(ShellTest, AcrossHeadingOpensAtTwelveTimesTheScale)
{
    TestWindow w;
    // A scale below 1 does not shrink the heading (0.5 still gives 12). A scale of 1.5 gives 12 ×
    // 1.5 = 18.
    const std::pair<double, double> cases[] = {{0.5, 12}, {1.0, 12}, {1.5, 18}};
    for (auto [scale, size] : cases) {
        theGlobals().pscaley = scale;
        w.AcrossST_Open();
        EXPECT_DOUBLE_EQ(ui::textSize(w.AcrossST()), size) << scale;
    }
}

TEST_F(ShellTest, WindowOpensAtSeventyPercentWithMaximumWidthNinetyFivePercent)
{
    struct Case {
        QRect avail;
        QSize content;
        int maxWidth;
    };
    // The content is 70 % of the available area with a floor of 900×600. The 1920×1055 area gives
    // 1344 × 738. At 1366×768, 70 % of the height is 537.6, so the floor of 600 applies. The
    // maximum width is 95 % truncated: 1366 × 0.95 = 1297.7, which gives 1297.
    const Case cases[] = {
        {{0, 25, 1920, 1055}, {1344, 738}, 1824},
        {{0, 0, 1440, 900}, {1007, 630}, 1368},
        {{0, 0, 1366, 768}, {956, 600}, 1297},  // height bounded by the minimum
        {{0, 0, 1280, 800}, {900, 600}, 1216},  // width bounded by the minimum
    };
    for (const Case& c : cases) {
        fakes.screen.geometry = c.avail;
        TestWindow w;
        // A new window is built for each case, because the size comes from the screen at
        // construction.
        EXPECT_EQ(w.contentSize(), c.content) << c.avail.width();
        EXPECT_EQ(w.maximumWidth(), c.maxWidth);
        EXPECT_EQ(w.hmax, c.content.height());
    }
}

TEST_F(ShellTest, ToolbarHasElevenItemsWithCaptionsHelpTagsAndIcons)
{
    TestWindow w;
    struct Row {
        const char* name;
        const char* caption;
        const char* help;
    };
    // The rows are in toolbar order. ToolItem4 has no icon, and its tooltip is not checked.
    const Row rows[] = {
        {"NewXW", "New", "Create a new puzzle from Dictionary"},
        {"OpenTool", "Open", "Open a Zuzedavev"},
        {"SaveTool", "Save", "Save the Zuzedavev"},
        {"ToolItem4", "Untitled", ""},
        {"MarkTool", "Mark", "Mark the Zuzedavev"},
        {"ClearWordTool", "Clear Word", "Clear Current Word"},
        {"ClearAllTool", "Clear All", "Clear All Answers"},
        {"TimerOnTool", "Timer On", "Turn Timer On"},
        {"TimerOffTool", "Timer Off", "Turn Timer Off"},
        {"PrintTool", "Print", "Print your Zuzedavev"},
        {"RemoveGraphicTool", "Remove Image", "Remove the picture from background"},
    };
    const QList<QAction*> actions = w.Toolbar21()->actions();
    ASSERT_EQ(actions.size(), 11);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(rows[i].name);
        QAction* a = actions[i];
        EXPECT_EQ(a->objectName(), QLatin1String(rows[i].name));
        EXPECT_EQ(a->text(), QLatin1String(rows[i].caption));
        EXPECT_TRUE(a->isEnabled());
        if (i == 3) {
            EXPECT_TRUE(a->icon().isNull());
            continue;
        }
        EXPECT_EQ(a->toolTip(), QLatin1String(rows[i].help));
        EXPECT_FALSE(a->icon().pixmap(32, 32).isNull());
    }
    // Equal cache keys show that Clear Word and Clear All use the same icon.
    EXPECT_EQ(w.Toolbar21()->ClearWordTool->icon().cacheKey(), w.Toolbar21()->ClearAllTool->icon().cacheKey());
}

TEST_F(ShellTest, MenuBarHasItsEntriesCaptionsAndShortcuts)
{
    TestWindow w;
    struct Row {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    const Row rows[] = {
        {"FileOpen", "Open...", "Ctrl+O"},
        {"FileSave", "Save", "Ctrl+S"},
        {"FileSaveAs", "Save As...", "Ctrl+Shift+S"},
        {"FilePageSetUp", "Page Setup...", ""},
        {"FilePrint", "Print...", "Ctrl+P"},
        {"FileQuit", "Quit", "Ctrl+Q"},
        {"EditCut", "Cut", "Ctrl+X"},
        {"EditCopy", "Copy", "Ctrl+C"},
        {"EditPaste", "Paste", "Ctrl+V"},
        {"EditSelectAll", "Select All", "Ctrl+A"},
        {"OptionsShowFirstLetter", "Show First Letter...", "Ctrl+F"},
        {"OptionsShowVowels", "Show Vowels...", ""},
        {"OptionsLettercase", "Lettercase", ""},
        {"LettercaseUppercase", "Uppercase", "Ctrl+U"},
        {"LettercaseLowercase", "Lowercase", "Ctrl+L"},
        {"OptionsSpeakClues", "Speak Clues", ""},
        {"SpeakCluesOff", "Off", ""},
        {"SpeakCluesOn", "On", ""},
        {"HelpPuzzleDownloads", "Free Web Downloads", ""},
        {"HelpWebSite", "ZDP on the Web", ""},
        {"AppleAbout", "About Zuzedavev Zandor Player", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QAction* a = w.menuItem(QLatin1String(r.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QLatin1String(r.caption));
        // QKeySequence of an empty string is empty, so a row with "" requires that the item has no
        // shortcut.
        EXPECT_EQ(a->shortcut(), QKeySequence(QLatin1String(r.shortcut)));
        EXPECT_FALSE(a->isCheckable());
    }
    QStringList titles;
    for (QAction* a : w.menuBarInstance()->actions()) titles << a->text();
    EXPECT_EQ(titles, QStringList({"File", "Edit", "Options", "Help"}));
    EXPECT_EQ(w.FileQuit()->menuRole(), QAction::QuitRole);
    EXPECT_EQ(w.AppleAbout()->menuRole(), QAction::AboutRole);
    // The Lettercase submenu holds exactly its two case entries, and there is no Show Answers
    // item.
    EXPECT_EQ(w.menuBarInstance()->menu("OptionsLettercase")->actions().size(), 2);
    EXPECT_EQ(w.menuItem(QStringLiteral("OptionsShowAnswers")), nullptr);
}

TEST_F(ShellTest, SaveIsEnabledOnlyWhileThereAreUnsavedChanges)
{
    TestWindow w;
    Globals& g = theGlobals();
    QMenu* file = w.menuBarInstance()->menu(QStringLiteral("FileMenu"));
    for (bool saved : {true, false, true}) {
        g.gsavecrossword = saved;
        // Emitting aboutToShow by hand runs the update a real menu opening would run. Save is
        // enabled exactly when gsavecrossword is false, meaning there are unsaved changes.
        emit file->aboutToShow();  // the menu is about to open
        EXPECT_EQ(w.FileSave()->isEnabled(), !saved);
        for (QAction* a : {w.FileOpen(), w.FileSaveAs(), w.FilePageSetUp(), w.FilePrint(), w.FileQuit()})
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }
    // A shortcut is preceded by the same update.
    g.gsavecrossword = false;
    // Qt sends ShortcutOverride to the focused widget before a shortcut fires. Sending it to a
    // clue list must refresh Save just as opening the menu does.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier);
    QApplication::sendEvent(w.AcrossLBox(), &override);
    EXPECT_TRUE(w.FileSave()->isEnabled());
}

TEST_F(ShellTest, ResizeScalesControlsByWholePercentagesAndLabelsFromTheClueLine)
{
    TestWindow w;
    Globals& g = theGlobals();
    // Against the registered 800×600 layout, the new size is 150 % both ways. The label at
    // 151,18,462,24 becomes 226,27,693,36, since 151 × 1.5 = 226.5 is truncated.
    w.content()->resize(1200, 900);  // 150 % both ways
    g.oldx = 1000;
    g.oldy = 600;
    w.Event_Resized();
    EXPECT_EQ(w.CurrentClueEF()->geometry(), QRect(226, 27, 693, 36));
    EXPECT_EQ(w.AcrossLBox()->geometry(), QRect(804, 123, 336, 315));
    for (QLabel* l : {w.StaticText2(), w.AcrossST(), w.DownST(), w.CurrentClueEF(), w.HintcntLabel(), w.Hintcnt1()})
        EXPECT_DOUBLE_EQ(ui::textSize(l), double(float(0.7 * 36)));
    EXPECT_DOUBLE_EQ(ui::textSize(w.AcrossLBox()), 18);
    // The scales come from the previous size the test set, not from the registered layout:
    // 1200/1000 = 1.2 and 900/600 = 1.5.
    EXPECT_DOUBLE_EQ(g.pscalex, 1.2);
    EXPECT_DOUBLE_EQ(g.pscaley, 1.5);
    EXPECT_EQ(g.oldx, 1200);
    EXPECT_EQ(g.oldy, 900);
    EXPECT_EQ(g.Buffpicture.size(), w.Canvas1()->size());

    // Before the window is registered a resize changes nothing.
    w.bIHaveBeenInited = false;
    w.content()->resize(1600, 1200);
    w.Event_Resized();
    EXPECT_EQ(w.CurrentClueEF()->geometry(), QRect(226, 27, 693, 36));
    EXPECT_EQ(g.oldx, 1200);
}

TEST(Resizer, PercentagesAreTruncatedAndTextFollowsTheSmallerOne)
{
    QWidget window;
    auto* label = new QLabel(QStringLiteral("x"), &window);
    label->setGeometry(151, 18, 462, 24);
    ui::setTextSize(label, 14);
    auto* plain = new QWidget(&window);
    plain->setGeometry(40, 65, 475, 484);
    Resizer r;
    // The returned id names this window's layout, registered at 800×600, for the later calls.
    const int id = r.InitWin(&window, QSize(800, 600));
    struct Case {
        QSize size;
        QSize pct;
        QRect label;
        double text;
    };
    // For 1007×612, the percentages are 125.875 → 125 and 102. The label becomes x 151 × 1.25 =
    // 188.75 → 188 and width 577.5 → 577, and the text becomes 14 × 1.02 = 14.28 → 14. For
    // 900×1800, the smaller 112 % sets the text: 14 × 1.12 = 15.68 → 15.
    const Case cases[] = {
        {{800, 600}, {100, 100}, {151, 18, 462, 24}, 14},
        {{1200, 900}, {150, 150}, {226, 27, 693, 36}, 21},
        {{1007, 612}, {125, 102}, {188, 18, 577, 24}, 14},  // 125.875 -> 125, 102 -> 14.28 -> 14
        {{900, 1800}, {112, 300}, {169, 54, 517, 72}, 15},  // smaller percentage wins
        {{800, 600}, {100, 100}, {151, 18, 462, 24}, 14},   // back to the registered layout
    };
    for (const Case& c : cases) {
        window.resize(c.size);
        EXPECT_EQ(r.percentages(id, c.size), c.pct);
        r.ResizeWindow(id, &window, true);
        EXPECT_EQ(label->geometry(), c.label) << c.size.width() << "x" << c.size.height();
        EXPECT_DOUBLE_EQ(ui::textSize(label), c.text);
    }
    // The plain QWidget keeps its geometry through every resize, while the label moves and scales.
    EXPECT_EQ(plain->geometry(), QRect(40, 65, 475, 484));
}

TEST_F(ShellTest, PaintingRendersTheGridAfterwardsSoNoBoxOpensInsidePaint)
{
    TestWindow w;
    loadSample(w);
    w.show();
    QCoreApplication::processEvents();
    fakes.dialogs.clear();
    Globals& g = theGlobals();
    g.hints = 1;  // a first-letter peek with no current word ends in a box
    w.playpick = 0;
    // repaint() paints synchronously. No box may appear during the paint itself.
    w.content()->repaint();  // paints at once
    EXPECT_TRUE(fakes.dialogs.simpleMessages.isEmpty());
    QCoreApplication::processEvents();
    // The box appears only once the event loop runs the deferred grid rendering, and the hint is
    // used up.
    EXPECT_EQ(fakes.dialogs.simpleMessages, QStringList({"Select a clue first"}));
    EXPECT_EQ(g.hints, 0);
    w.hide();
}
