// The auto-create window under the offscreen platform, in a real main window: its
// form, the suffix and sound menus, the count field, Create on the bundled default
// dictionary, the background picture and the window's lifecycle.
#include "FakePlatform.h"

#include "app/PlayerWnd.h"
#include "app/SelectAllField.h"
#include "generator/ADictionary.h"
#include "generator/Answers.h"
#include "generator/Generator.h"
#include "generator/ui/AutoDictWnd.h"
#include "generator/ui/PictureFile.h"
#include "model/DocumentFormat.h"
#include "model/Globals.h"
#include "solving/ui/ClueListBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using platform::MsgButton;

// No event loop runs in these tests, so objects released with deleteLater stay alive until their
// DeferredDelete events are delivered here. Only after this call does a QPointer to a closed
// window become null and a later instance() build a new window.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Lists the menu's item texts in index order, so a whole menu can be checked against one
// QStringList.
QStringList comboRows(const QComboBox* c)
{
    QStringList rows;
    for (int i = 0; i < c->count(); ++i) rows << c->itemText(i);
    return rows;
}

// Each test gets a new fake platform, reset globals and a real PlayerWnd, which is the parent the
// auto-create window is opened over.
class AutoDictWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals are shared by the whole process, so they are cleared here and again in
        // TearDown. Without that, one test's dictionary, puzzle and save flag would reach the next
        // test.
        theGlobals() = Globals{};
        main = std::make_unique<PlayerWnd>();
        // Any quit the main window requests goes to this empty function instead.
        main->quitRequest = [] {};
    }
    void TearDown() override
    {
        // Closes a window a test left open and delivers its deferred delete before the main window
        // is destroyed. Each window was opened with main.get() as its parent, so this order
        // removes the window before the main window goes.
        if (AutoDictWnd* w = AutoDictWnd::existing()) w->close();
        flushDeletes();
        main.reset();
        theGlobals() = Globals{};
    }

    // A window over a small dictionary of the test's own (no default dictionary load,
    // no default-dictionary note).
    AutoDictWnd* openWith(const QString& dictionaryText)
    {
        // dictbuild and initmsg are set before instance() builds the window, and the dictionary is
        // parsed from "WORD : CLUE" lines. If a window is already open, instance() returns that
        // window as it stands, with these globals changed under it.
        Globals& g = theGlobals();
        g.dictbuild = true;
        g.initmsg = 1;
        g.myDictionary = std::make_shared<ADictionary>(ADictionary::fromText(dictionaryText));
        return AutoDictWnd::instance(main.get());
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        // The file goes into the fake platform's temp dir. A failed open is only reported with
        // EXPECT, so the test goes on and the path is still returned.
        const QString path = fp.tempDir() + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // A 40 x 10 PNG: red, with a fully transparent left half.
    QString pngFile(const QString& name = "picture.png")
    {
        // Columns 0 to 19 are made transparent and columns 20 to 39 stay red. Tests read pixel
        // (2,5) in the clear half and (35,5) in the red half.
        QImage image(40, 10, QImage::Format_ARGB32);
        image.fill(Qt::red);
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 10; ++y) image.setPixel(x, y, qRgba(0, 0, 0, 0));
        const QString path = fp.tempDir() + "/" + name;
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // Drags the data onto the picture box and drops it there, as the window system
    // does; returns whether the picture box accepted the drag.
    static bool drop(AutoDictWnd* w, const QMimeData& mime)
    {
        // Point (60,60) lies inside the 135 x 135 picture box. As the window system does, the drop
        // event is only sent when the enter event was accepted, so a refused drag never reaches
        // the drop handler.
        const QPointF at(60, 60);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->Canvas1(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->Canvas1(), &dropped);
        return true;
    }
    static bool dropFiles(AutoDictWnd* w, const QStringList& paths)
    {
        // Each path becomes a local-file URL in one QMimeData, in the given order, so a test can
        // check that only the first file is used.
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
        mime.setUrls(urls);
        return drop(w, mime);
    }

    QStringList boxes() const
    {
        QStringList out;
        // Each message box becomes "message|explanation", so one comparison checks every box shown
        // and their order.
        for (const platform::MessageSpec& m : fp.dialogs.messages) out << m.message + "|" + m.explanation;
        return out;
    }

    // fp is declared before main, so it is destroyed after the main window and outlives everything
    // the window does through it.
    fake::Platform fp;
    std::unique_ptr<PlayerWnd> main;
};

TEST_F(AutoDictWndTest, FormHasItsControlsTextsAndDefaults)
{
    AutoDictWnd* w = openWith("CAT : A pet\n");
    EXPECT_EQ(w->windowTitle(), "Dictionary Search Options");
    EXPECT_EQ(w->size(), QSize(570, 262));
    // A minimum size equal to the maximum size makes the window fixed in size.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::NonModal);

    struct Row {
        const char* name;
        QRect geometry;
        const char* text;
        const char* tip;
    };
    // Each row holds the object name, the exact geometry, the shown text and the tooltip. The text
    // is empty for widgets that have none, such as the image well, the rectangle and the canvas.
    const Row rows[] = {
        {"EFMaxWords", {258, 18, 117, 22}, "30", ""},
        {"CreateBtn", {402, 220, 148, 22}, "Create Zuzedavev", "Create Zuzedavev"},
        {"CancelButton", {20, 220, 90, 22}, "Cancel", ""},
        {"OpenCustomBtn", {128, 220, 160, 22}, "Open Dictionary", "Open Custom Dictionary"},
        {"StaticText1", {107, 17, 139, 20}, "Max Words (100)", ""},
        {"ImageWell1", {20, 13, 75, 75}, "", ""},
        {"Label1", {107, 61, 139, 20}, "Letters per word", ""},
        {"WordlenPopMenu", {258, 61, 117, 20}, "Random", ""},
        {"Label2", {107, 105, 139, 20}, "Common Suffixes", ""},
        {"SuffixPopMenu", {258, 105, 117, 20}, "No Selection", ""},
        {"Label3", {107, 147, 139, 20}, "Common Sounds", ""},
        {"PrefixPopupMenu", {258, 147, 117, 20}, "No Selection", ""},
        {"Rectangle1", {399, 20, 151, 150}, "", ""},
        {"Canvas1", {407, 27, 135, 135}, "", "Drag 'n Drop A Picture"},
        {"LoadGraphicBtn", {300, 220, 90, 22}, "Graphic", "Add Graphic"},
        {"PhotosBtn", {300, 191, 90, 20}, "Photos", "Open Photos"},
        {"RemoveBtn", {402, 191, 148, 20}, "Remove Graphic", "No Graphic"},
    };
    // Every listed control must exist under its object name, be enabled and visible, and match the
    // row. A missing name stops this row only, through ASSERT inside the loop.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto* c = w->findChild<QWidget*>(r.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->geometry(), r.geometry);
        EXPECT_TRUE(c->isEnabled());
        EXPECT_TRUE(c->isVisible());
        EXPECT_EQ(c->toolTip(), r.tip);
        QString text;
        // The text is read from whichever widget kind the control is. For menus it is the current
        // row, so "Random" and "No Selection" are the starting choices.
        if (auto* b = qobject_cast<QPushButton*>(c)) text = b->text();
        if (auto* l = qobject_cast<QLabel*>(c)) text = l->text();
        if (auto* e = qobject_cast<QLineEdit*>(c)) text = e->text();
        if (auto* m = qobject_cast<QComboBox*>(c)) text = m->currentText();
        EXPECT_EQ(text, r.text);
        // Every push button must be neither default nor auto-default.
        if (auto* b = qobject_cast<QPushButton*>(c)) {
            EXPECT_FALSE(b->isDefault() || b->autoDefault());
        }
    }
    // Only the horizontal alignment bits are compared, so any vertical alignment passes.
    EXPECT_EQ(w->EFMaxWords()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(comboRows(w->WordlenPopMenu()), (QStringList{"Random", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(comboRows(w->SuffixPopMenu()), (QStringList{"No Selection", "able", "al", "er", "est", "ful", "ible",
                                                          "ily", "ing", "less", "ly", "ness", "or"}));
    EXPECT_EQ(comboRows(w->PrefixPopupMenu()), (QStringList{"No Selection", "oo", "ee", "qu", "ch", "ock", "ack",
                                                            "all", "er", "ay", "wh", "sh", "ph"}));

    // Keyboard focus runs through the ten controls in their order.
    const QStringList focusOrder{"EFMaxWords",      "CreateBtn",      "CancelButton", "OpenCustomBtn",
                                 "WordlenPopMenu",  "SuffixPopMenu",  "PrefixPopupMenu", "LoadGraphicBtn",
                                 "PhotosBtn",       "RemoveBtn"};
    QStringList seen;
    QWidget* at = w->EFMaxWords();
    // Walks the focus chain from the count field and records each listed name the first time it is
    // reached. Labels, the rectangle and the canvas are not in the list and are passed over. The
    // limit of 200 steps ends a chain that never reaches all ten.
    for (int i = 0; i < 200 && seen.size() < focusOrder.size(); ++i, at = at->nextInFocusChain())
        if (focusOrder.contains(at->objectName()) && !seen.contains(at->objectName())) seen << at->objectName();
    EXPECT_EQ(seen, focusOrder);
    // The picture box takes no keyboard focus, which is why it is not in the list.
    EXPECT_EQ(w->Canvas1()->focusPolicy(), Qt::NoFocus);
    // A new window has no suffix, no sound and no loaded picture, and opening it shows no message
    // box.
    EXPECT_EQ(w->Dictsuffix, "");
    EXPECT_EQ(w->DictPrefix, "");
    EXPECT_EQ(w->loadpic, 0);
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());
}

TEST_F(AutoDictWndTest, SuffixAndSoundMenusDisableEachOther)
{
    AutoDictWnd* w = openWith("CAT : A pet\n");
    struct Step {
        bool suffixMenu;  // which menu the user chooses in
        const char* row;
        bool suffixEnabled, soundEnabled;
        const char* Dictsuffix;
        const char* DictPrefix;
    };
    // The steps run in order on one window, so each step starts from the state the step before
    // left. Choosing a row in one menu turns the other menu off. "No Selection" turns both back on
    // and clears the choice.
    const Step steps[] = {
        {true, "able", true, false, "able", ""},
        {true, "ing", true, false, "ing", ""},                // another suffix keeps the sound menu off
        {true, "No Selection", true, true, "", ""},
        {false, "er", false, true, "", "er"},
        {false, "ph", false, true, "", "ph"},
        {false, "No Selection", true, true, "", ""},
        {true, "er", true, false, "er", ""},                  // "er" is a row of both menus
    };
    // Each step changes the current text, and the assertions show that the window's handler has
    // already run when setCurrentText returns.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.row);
        QComboBox* m = s.suffixMenu ? w->SuffixPopMenu() : w->PrefixPopupMenu();
        m->setCurrentText(s.row);
        EXPECT_EQ(w->SuffixPopMenu()->isEnabled(), s.suffixEnabled);
        EXPECT_EQ(w->PrefixPopupMenu()->isEnabled(), s.soundEnabled);
        EXPECT_EQ(w->Dictsuffix, s.Dictsuffix);
        EXPECT_EQ(w->DictPrefix, s.DictPrefix);
    }
    // A length changes nothing until Create.
    w->WordlenPopMenu()->setCurrentText("7");
    // dictwordlen is only read from the length menu by Create, so it stays 0 here.
    EXPECT_EQ(w->dictwordlen, 0);
}

TEST_F(AutoDictWndTest, CountFieldShowsTheCorrectedCountWhenNothingMatches)
{
    // Nothing has ten letters, so every Create ends with "No words found yet" and the
    // window stays open, showing the count it used.
    AutoDictWnd* w = openWith("CAT : A pet\nDOG : Barks\n");
    // With length 10 and only three-letter words, the search always finds nothing. Each case
    // therefore shows only the correction of the count field.
    w->WordlenPopMenu()->setCurrentText("10");
    // The puzzle is marked as saved (gsavecrossword true), so Create asks nothing before it
    // searches, and the error is the only box.
    theGlobals().currentfile = "old.zdp";
    theGlobals().gsavecrossword = true;
    main->setWindowTitleText("old");
    struct Case {
        const char* typed;
        const char* shown;
    };
    // The count is corrected before the search. 250 becomes the ceiling 100. Zero, empty,
    // non-numeric and negative input become the default 30. 1 and 100 stay as typed, so the range
    // is 1 to 100.
    for (const Case c : {Case{"250", "100"}, Case{"0", "30"}, Case{"", "30"}, Case{"abc", "30"}, Case{"1", "1"},
                         Case{"100", "100"}, Case{"-5", "30"}}) {
        SCOPED_TRACE(c.typed);
        // The box list is cleared for each case, so each Create must show exactly one error.
        fp.dialogs.clear();
        w->EFMaxWords()->setText(c.typed);
        w->CreateBtn()->click();
        EXPECT_EQ(AutoDictWnd::existing(), w);
        EXPECT_EQ(w->EFMaxWords()->text(), c.shown);
        EXPECT_EQ(boxes(), QStringList{"Dictionary Error|No words found yet, Click SEARCH to try again or Cancel."});
    }
    EXPECT_EQ(w->dictwordlen, 10);
    // A search that finds nothing leaves MaxWords and xlist untouched.
    EXPECT_EQ(theGlobals().MaxWords, 0);
    EXPECT_TRUE(w->xlist.isEmpty());
    // The open puzzle keeps its name, title and saved state.
    EXPECT_EQ(main->windowTitle(), "old");
    EXPECT_EQ(theGlobals().currentfile, "old.zdp");
    EXPECT_TRUE(theGlobals().gsavecrossword);
}

TEST_F(AutoDictWndTest, CreateAsksBeforeUnsavedProgressIsReplaced)
{
    // The window is modeless: New found nothing to save, then the pupil typed a letter.
    AutoDictWnd* w = openWith("ZEBRA : Striped\nHORSE : Neighs\nOTTER : Swims\nTIGER : Roars\n");
    Globals& g = theGlobals();
    // A one-word puzzle, OWL, is placed by resetwords2. showclues fills the clue lists, so the
    // "one row" check below has something to count.
    g.wcnt = 1;
    g.words[1] = "OWL";
    g.clues[1] = "Hoots";
    generator::resetwords2(g);
    main->showclues();
    main->setWindowTitleText("homework");
    g.currentfile = "homework.zdp";
    // The letter the pupil typed goes into the first cell of word 1. gsavecrossword false marks
    // that progress as unsaved, which is what makes Create ask.
    g.pletter[g.listx[1]][g.listy[1]] = "o";
    g.gsavecrossword = false;
    // Each answer that keeps the puzzle is checked against the same state: the window is still
    // open, there is one word stored in lower case, the typed letter is kept, there is one clue
    // row in total, and the name, title and unsaved flag are unchanged.
    auto expectHomework = [&] {
        EXPECT_EQ(AutoDictWnd::existing(), w);
        EXPECT_EQ(g.totalwords, 1);
        EXPECT_EQ(g.list[1], "owl");
        EXPECT_EQ(g.pletter[g.listx[1]][g.listy[1]], "o");
        EXPECT_EQ(main->AcrossLBox()->model()->rowCount() + main->DownLBox()->model()->rowCount(), 1);
        EXPECT_EQ(main->windowTitle(), "homework");
        EXPECT_EQ(g.currentfile, "homework.zdp");
        EXPECT_FALSE(g.gsavecrossword);
    };

    // Cancel: everything stays as it was.
    fp.dialogs.messageAnswers = {MsgButton::Cancel};
    w->CreateBtn()->click();
    // The prompt of File > Open and the New tool.
    ASSERT_EQ(fp.dialogs.messages.size(), 1);
    EXPECT_EQ(fp.dialogs.messages[0].message, "Do you want to save changes to this document before closing?");
    // The question is shown as a sheet on its window.
    EXPECT_EQ(fp.dialogs.messages[0].modality, platform::Modality::Sheet);
    expectHomework();

    // Save, but the save does not happen (its file dialog is cancelled): the same.
    fp.dialogs.clear();
    fp.dialogs.messageAnswers = {MsgButton::Action};
    // An empty path answers the save dialog as a cancel. Choosing Save therefore ends in the same
    // untouched state, with one save dialog shown.
    fp.dialogs.saveAnswers = {QString()};
    w->CreateBtn()->click();
    EXPECT_EQ(fp.dialogs.messages.size(), 1);
    EXPECT_EQ(fp.dialogs.saveSpecs.size(), 1);
    expectHomework();

    // Don't Save: the new puzzle.
    fp.dialogs.clear();
    // Alternate is Don't Save. The new puzzle replaces the old one and closes the window. At least
    // two words show the search ran, and list[1] changing shows OWL was replaced. The title goes
    // back to the player's default and the file name is cleared.
    fp.dialogs.messageAnswers = {MsgButton::Alternate};
    w->CreateBtn()->click();
    EXPECT_EQ(fp.dialogs.messages.size(), 1);
    EXPECT_EQ(AutoDictWnd::existing(), nullptr);
    EXPECT_GE(g.totalwords, 2);
    EXPECT_NE(g.list[1], "owl");
    EXPECT_EQ(main->windowTitle(), "Zuzedavev Zandor Player V7");
    EXPECT_EQ(g.currentfile, "");
    EXPECT_FALSE(g.gsavecrossword);
}

TEST_F(AutoDictWndTest, CreateOnTheDefaultDictionaryShowsANewPuzzleInTheMainWindow)
{
    Globals& g = theGlobals();
    g.gsavecrossword = true;
    // The window is opened without openWith, so the globals start empty and the window loads the
    // bundled dictionary itself.
    main->openAutoCreateWindow();  // the New tool's way in
    QPointer<AutoDictWnd> w = AutoDictWnd::existing();
    ASSERT_TRUE(w);
    ASSERT_TRUE(g.myDictionary);  // the bundled English dictionary, loaded by the first window
    EXPECT_GT(g.myDictionary->count(), 100);
    EXPECT_TRUE(g.dictbuild);
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());

    w->EFMaxWords()->setText("12");
    w->WordlenPopMenu()->setCurrentText("6");
    // Count 12 with six letters per word. Create reads both fields when it is clicked.
    w->CreateBtn()->click();

    EXPECT_EQ(AutoDictWnd::existing(), nullptr);  // closed by Create ...
    flushDeletes();
    EXPECT_TRUE(w.isNull());                      // ... and gone once the click was handled
    // The note about the default dictionary appears during Create, since no box was shown when the
    // window opened.
    EXPECT_EQ(boxes(), QStringList{"The default dictionary is English|Click Dictionary to change"});

    // wcnt keeps the requested count. totalwords is the number actually placed, between 2 and 12.
    EXPECT_EQ(g.wcnt, 12);
    ASSERT_GT(g.totalwords, 1);
    EXPECT_LE(g.totalwords, 12);
    // Each placed word is checked letter by letter against the grid. For example, a word at (3,5)
    // going across has its letter k=2 at cell (5,5); the same word going down would have it at
    // (3,7). Grid letters may be upper case, so they are lowered before the comparison.
    for (int i = 1; i <= g.totalwords; ++i) {
        SCOPED_TRACE(g.list[i].toStdString());
        EXPECT_LE(g.list[i].size(), 6);
        // The clue stored for each word is the dictionary's definition of that word.
        EXPECT_EQ(g.clist[i], g.myDictionary->GetDefinition(g.list[i]));
        for (int k = 0; k < g.list[i].size(); ++k) {
            const int x = g.listx[i] + (g.listd[i] == kAcross ? k : 0);
            const int y = g.listy[i] + (g.listd[i] == kDown ? k : 0);
            EXPECT_EQ(g.letter[x][y].toLower(), g.list[i].mid(k, 1));
        }
    }
    const int across = main->AcrossLBox()->model()->rowCount();
    const int down = main->DownLBox()->model()->rowCount();
    // Each placed word has exactly one clue row, in either the Across list or the Down list.
    EXPECT_EQ(across + down, g.totalwords);
    EXPECT_EQ(main->windowTitle(), "Zuzedavev Zandor Player V7");
    EXPECT_FALSE(g.gsavecrossword);
    EXPECT_EQ(g.currentfile, "");

    // The next window of the run loads nothing and starts from the defaults again.
    const auto dictionary = g.myDictionary;
    // A second window in the same run finds a dictionary already set and keeps the same shared
    // object. Its fields still start from the defaults, not from the closed window's values.
    AutoDictWnd* next = AutoDictWnd::instance(main.get());
    EXPECT_EQ(g.myDictionary, dictionary);
    EXPECT_EQ(next->EFMaxWords()->text(), "30");
    EXPECT_EQ(next->WordlenPopMenu()->currentText(), "Random");
}

TEST_F(AutoDictWndTest, StretchQuestionAnswersKeepThePicture)
{
    enum class Way { Drop, Graphic, Photos };
    struct Case {
        Way way;
        MsgButton answer;
        bool stretch;
    };
    // Three ways to bring in a picture, each with both answers. Action means Proportional, so
    // stretch is false. Alternate means Stretch, so stretch is true.
    const Case cases[] = {
        {Way::Drop, MsgButton::Action, false},    {Way::Drop, MsgButton::Alternate, true},
        {Way::Graphic, MsgButton::Action, false}, {Way::Graphic, MsgButton::Alternate, true},
        {Way::Photos, MsgButton::Action, false},  {Way::Photos, MsgButton::Alternate, true},
    };
    for (const Case& c : cases) {
        // The trace number is way times 10 plus stretch. For example, Photos with Stretch shows as
        // 21.
        SCOPED_TRACE(int(c.way) * 10 + int(c.stretch));
        // The fixture's SetUp runs once for the whole test, so each case opens its own window here
        // and closes it and resets the globals at the end.
        AutoDictWnd* w = openWith("CAT : A pet\n");
        Globals& g = theGlobals();
        // A loaded, shaped puzzle with nothing to save: the Graphic button drops the
        // shape (which changes the puzzle), a drop keeps it.
        g.totalwords = 1;
        g.gsavecrossword = true;
        g.applyshape = 1;
        g.grid[3][4] = 2;
        g.letter[5][5] = "~";
        g.gposition = 4;
        // stretch starts opposite to the expected answer, so the check after the question shows
        // the answer was written.
        g.stretch = !c.stretch;
        fp.dialogs.clear();
        fp.dialogs.messageAnswers = {c.answer};
        const QString path = pngFile();
        if (c.way == Way::Drop) {
            EXPECT_TRUE(dropFiles(w, {path, pngFile("second.png")}));  // only the first is taken
        } else {
            fp.dialogs.openAnswers = {path};
            (c.way == Way::Graphic ? w->LoadGraphicBtn() : w->PhotosBtn())->click();
            ASSERT_EQ(fp.dialogs.openSpecs.size(), 1);
        }

        // One box only: the stretch question, with Proportional and Stretch as captions and no
        // Cancel, so the answer is always one of the two.
        ASSERT_EQ(fp.dialogs.messages.size(), 1);
        const platform::MessageSpec& q = fp.dialogs.messages[0];
        EXPECT_EQ(q.message, "Keep the background graphic proportional?");
        EXPECT_EQ(q.explanation, "Or stretch it to fit the area?");
        EXPECT_EQ(q.actionCaption, "Proportional");
        EXPECT_EQ(q.alternateCaption, "Stretch");
        EXPECT_FALSE(q.showCancel);
        EXPECT_TRUE(q.showAlternate);

        EXPECT_EQ(g.stretch, c.stretch);
        EXPECT_EQ(g.newbmp, 1);
        ASSERT_EQ(g.Clipart.size(), QSize(40, 10));
        // Pixel (2,5) lies in the transparent half. It reads as white because the picture is
        // flattened onto white when it is kept.
        EXPECT_EQ(QColor(g.Clipart.pixel(2, 5)), QColor(Qt::white));  // transparent parts come out white
        EXPECT_GT(qRed(g.Clipart.pixel(35, 5)), 200);
        // The JPEG bytes a saved document carries give the same picture back.
        EXPECT_EQ(g.ClipartJpegKey, g.Clipart.cacheKey());
        EXPECT_EQ(docformat::decodePicture(g.ClipartJpeg).size(), QSize(40, 10));
        // The picture box shows it stretched over the whole box.
        const QImage shown = w->Canvas1()->grab().toImage();
        EXPECT_GT(qRed(shown.pixel(shown.width() - 3, shown.height() / 2)), 200);
        EXPECT_LT(qGreen(shown.pixel(shown.width() - 3, shown.height() / 2)), 60);

        // Only the Graphic button sets the graphic folder, clears the shape (applyshape, grid,
        // letter and gposition) and marks the puzzle as changed. It also flips loadpic, so the
        // same button now removes the picture.
        if (c.way == Way::Graphic) {
            const platform::OpenFileSpec& request = fp.dialogs.openSpecs[0];
            EXPECT_EQ(request.initialDir, fp.paths.docs);
            EXPECT_EQ(request.prompt, "Open a Graphic File, JPEG, PNG");
            EXPECT_EQ(request.title, "Add Graphic");
            ASSERT_EQ(request.filters.size(), 2);
            EXPECT_EQ(request.filters[0].extensions, (QStringList{"jpg", "jpeg"}));
            EXPECT_EQ(request.filters[1].extensions, QStringList{"png"});
            EXPECT_EQ(g.currentgdir, path);
            EXPECT_EQ(g.applyshape, 0);
            EXPECT_EQ(g.grid[3][4], 0);
            EXPECT_EQ(g.letter[5][5], "");
            EXPECT_EQ(g.gposition, 0);
            EXPECT_FALSE(g.gsavecrossword);  // the loaded puzzle lost its shape: it has changed
            EXPECT_EQ(w->loadpic, 1);
            // The next click takes the picture away without a dialog.
            w->LoadGraphicBtn()->click();
            EXPECT_TRUE(g.Clipart.isNull());
            EXPECT_EQ(g.newbmp, 0);
            EXPECT_EQ(g.stretch, c.stretch);
            EXPECT_EQ(w->loadpic, 0);
            EXPECT_EQ(fp.dialogs.openSpecs.size(), 1);
        } else {
            // Photos starts in the pictures folder and also offers a third filter for bmp.
            if (c.way == Way::Photos) {
                const platform::OpenFileSpec& request = fp.dialogs.openSpecs[0];
                EXPECT_EQ(request.initialDir, fp.paths.pictures);
                ASSERT_EQ(request.filters.size(), 3);
                EXPECT_EQ(request.filters[2].extensions, QStringList{"bmp"});
            }
            // Dropping a picture and choosing it through Photos both leave the shape, the saved
            // flag and loadpic alone. The Remove button then clears the picture.
            EXPECT_EQ(g.applyshape, 1);
            EXPECT_EQ(g.grid[3][4], 2);
            EXPECT_EQ(g.letter[5][5], "~");
            EXPECT_EQ(g.gposition, 4);
            EXPECT_TRUE(g.gsavecrossword);
            EXPECT_EQ(w->loadpic, 0);
            w->RemoveBtn()->click();
            EXPECT_TRUE(g.Clipart.isNull());
            EXPECT_EQ(g.newbmp, 0);
        }
        // Whichever way is used, the last cursor call restores the arrow.
        EXPECT_EQ(fp.cursor.calls.last(), "arrow");
        w->close();
        flushDeletes();
        theGlobals() = Globals{};
    }
}

TEST_F(AutoDictWndTest, GraphicButtonKeepsUnsavedProgressUnsaved)
{
    // The window is modeless: the student may have typed into the loaded puzzle since
    // it opened. Adding a picture must not count that progress as saved.
    AutoDictWnd* w = openWith("CAT : A pet\n");
    Globals& g = theGlobals();
    g.totalwords = 1;
    g.gsavecrossword = false;
    // The open dialog is answered first with a cancel and then with the PNG.
    fp.dialogs.openAnswers = {QString(), pngFile()};
    // Even a cancelled dialog flips loadpic to 1, so the next click removes instead of opening.
    w->LoadGraphicBtn()->click();  // dialog cancelled: the button now removes
    EXPECT_EQ(w->loadpic, 1);
    w->LoadGraphicBtn()->click();  // removes (nothing there), opens no dialog
    EXPECT_EQ(fp.dialogs.openSpecs.size(), 1);
    // loadpic is back to 0, so the dialog opens again. The picture is taken (newbmp 1), and the
    // unsaved flag set before stays false.
    w->LoadGraphicBtn()->click();  // the dialog again, a picture, Proportional
    EXPECT_EQ(fp.dialogs.openSpecs.size(), 2);
    EXPECT_EQ(g.newbmp, 1);
    EXPECT_FALSE(g.gsavecrossword);
}

TEST_F(AutoDictWndTest, ABrokenOrHugePictureIsRefusedWithAMessage)
{
    // A PNG whose header claims 20000 x 20000 pixels (a real header, a few bytes of data).
    auto crc32 = [](const QByteArray& data) {
        quint32 crc = 0xffffffffu;
        for (char ch : data) {
            crc ^= quint8(ch);
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xffffffffu;
    };
    // Writes the value in big-endian order. For example, 20000 is 0x00004E20, which gives the
    // bytes 00 00 4E 20.
    auto be32 = [](quint32 v) {
        const char bytes[4] = {char(v >> 24), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff)};
        return QByteArray(bytes, 4);
    };
    // Builds one chunk: the data length, the type, the data, and the CRC over the type and data.
    // The file then passes the format's own checks until the size is judged.
    auto chunk = [&](const QByteArray& type, const QByteArray& data) {
        return be32(quint32(data.size())) + type + data + be32(crc32(type + data));
    };
    // The width and height are each 20000 in the IHDR chunk, followed by 64 bytes of zero image
    // data. The size can be read from the header even though the data cannot fill it.
    const QByteArray hugePng = QByteArray("\x89PNG\r\n\x1a\n", 8) +
                               chunk("IHDR", be32(20000) + be32(20000) + QByteArray("\x08\x02\x00\x00\x00", 5)) +
                               chunk("IDAT", QByteArray(64, '\0')) + chunk("IEND", {});

    struct Case {
        const char* name;
        QByteArray bytes;
        bool byGraphicButton;
        const char* explanationPart;
    };
    // Four files cannot be decoded at all. They come in through either the Graphic button or a
    // drop, and each gives "could not be read". The huge PNG is refused for its size, with both
    // dimensions named in the message.
    const Case cases[] = {
        {"broken.png", "\x89PNG\r\n\x1a\n not really a picture", false, "could not be read"},
        {"broken.jpg", QByteArray("\xff\xd8\xff\xe0 garbage", 12), true, "could not be read"},
        {"empty.bmp", QByteArray(), false, "could not be read"},
        {"text.png", "just some text\n", true, "could not be read"},
        {"huge.png", hugePng, false, "too large (20000 x 20000 pixels)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoDictWnd* w = openWith("CAT : A pet\n");
        Globals& g = theGlobals();
        const QImage before(8, 8, QImage::Format_RGB32);
        g.Clipart = before;
        g.newbmp = 1;
        g.applyshape = 1;
        fp.dialogs.clear();
        const QString path = writeFile(c.name, c.bytes);
        if (c.byGraphicButton) {
            fp.dialogs.openAnswers = {path};
            w->LoadGraphicBtn()->click();
        } else {
            EXPECT_TRUE(dropFiles(w, {path}));
        }
        // One message naming the file, no stretch question, nothing changed.
        ASSERT_EQ(fp.dialogs.messages.size(), 1);
        // Each refusal is a single "Picture Error" box that names the file. No stretch question
        // follows, and the cursor is still put back to the arrow.
        EXPECT_EQ(fp.dialogs.messages[0].message, "Picture Error");
        EXPECT_TRUE(fp.dialogs.messages[0].explanation.contains(c.name));
        EXPECT_TRUE(fp.dialogs.messages[0].explanation.contains(c.explanationPart))
            << fp.dialogs.messages[0].explanation.toStdString();
        EXPECT_EQ(g.Clipart.cacheKey(), before.cacheKey());
        EXPECT_EQ(g.newbmp, 1);
        EXPECT_EQ(g.applyshape, 1);
        EXPECT_EQ(fp.cursor.calls.last(), "arrow");
        w->close();
        flushDeletes();
        theGlobals() = Globals{};
    }

    // A picture dragged without a file, and a file that is no picture kind: not taken,
    // no message.
    AutoDictWnd* w = openWith("CAT : A pet\n");
    fp.dialogs.clear();
    QMimeData picture;
    // Image data with no URL is accepted at drag enter, so drop returns true. There is no file
    // behind it, so nothing is kept and no box is shown.
    picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_TRUE(drop(w, picture));  // taken by the box, but there is no file to keep
    // A .txt file is refused at drag enter, so the drop event is never sent.
    EXPECT_FALSE(dropFiles(w, {writeFile("notes.txt", "CAT : A pet")}));
    EXPECT_TRUE(theGlobals().Clipart.isNull());
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());
}

TEST(PictureFileName, PictureKindsAreTakenByTheirNames)
{
    struct Case {
        const char* name;
        bool taken;
    };
    // Only the last suffix counts, compared without regard to case. jpg, jpeg, png and bmp are
    // taken. A name with no dot such as "/p/jpg" is not, and neither is "h.png.txt".
    for (const Case c : {Case{"/p/a.jpg", true}, Case{"/p/B.JPG", true}, Case{"/p/c.jpeg", true},
                         Case{"/p/d.Png", true}, Case{"/p/e.bmp", true}, Case{"/p/f.gif", false},
                         Case{"/p/g.txt", false}, Case{"/p/jpg", false}, Case{"/p/h.png.txt", false}})
        EXPECT_EQ(autocreate::isPictureFileName(c.name), c.taken) << c.name;
}

TEST_F(AutoDictWndTest, OpenDictionaryTitlesThisWindowWithTheChosenFile)
{
    AutoDictWnd* w = openWith("CAT : A pet\n");
    const QString file = writeFile("mine.txt", "YAK : Hairy ox\n");
    // The first answer cancels the dialog. The second chooses the file.
    fp.dialogs.openAnswers = {QString(), file};
    w->OpenCustomBtn()->click();  // cancelled
    EXPECT_EQ(w->windowTitle(), "Dictionary Search Options");
    // A cancelled dialog keeps both the title and the dictionary in force.
    EXPECT_EQ(theGlobals().myDictionary->words(), QStringList{"CAT"});
    w->OpenCustomBtn()->click();
    // The chosen file becomes the window title, in the platform's native separators, and its
    // entries replace the dictionary.
    EXPECT_EQ(w->windowTitle(), QDir::toNativeSeparators(file));
    EXPECT_EQ(theGlobals().myDictionary->words(), QStringList{"YAK"});
    // Across both clicks only one box appears: the format note.
    EXPECT_EQ(boxes(), QStringList{"Dictionary Search Options|Dictionary format is WORD : CLUE"});

    w->close();
    // A new window goes back to the default title but keeps the dictionary the closed window
    // chose.
    AutoDictWnd* next = AutoDictWnd::instance(main.get());
    EXPECT_EQ(next->windowTitle(), "Dictionary Search Options");
    EXPECT_EQ(theGlobals().myDictionary->words(), QStringList{"YAK"});
}

// A chosen file in which no line holds a word and its clue is refused as a cancelled
// dialog is: the dictionary in force and the window's title stay, and Create builds from
// that dictionary. First with the French default dictionary, then with a teacher's file.
TEST_F(AutoDictWndTest, OpenDictionaryRefusesAFileWithNoEntryAndKeepsTheDictionaryInForce)
{
    // The locale is set before the first window opens, so the default dictionary that window loads
    // is the French one.
    fp.locale.value = "fr_FR";
    Globals& g = theGlobals();
    const QString refused = "Dictionary Error|The file \"%1\" was not used as the dictionary: none of its lines "
                            "holds a word and its clue.\nDictionary format is WORD : CLUE";
    // The answers of a dictionary's words, as the puzzle holds them.
    auto answersOf = [](const ADictionary& d) {
        QSet<QString> answers;
        for (const QString& w : d.words()) answers.insert(generator::foldAnswer(w).toLower());
        return answers;
    };
    // Create, and every word of the new puzzle comes from the dictionary.
    auto createFrom = [&](AutoDictWnd* w, const ADictionary& d, const char* count) {
        fp.dialogs.clear();
        w->EFMaxWords()->setText(count);
        w->CreateBtn()->click();
        EXPECT_EQ(AutoDictWnd::existing(), nullptr);
        flushDeletes();
        ASSERT_GT(g.totalwords, 3);
        const QSet<QString> answers = answersOf(d);
        QStringList strangers;
        for (int i = 1; i <= g.totalwords; ++i)
            if (!answers.contains(g.list[i])) strangers << g.list[i];
        EXPECT_TRUE(strangers.isEmpty()) << strangers.size() << " of " << g.totalwords
                                         << " words from another dictionary: " << strangers.join(", ").toStdString();
    };

    // The first window of the run, in a French locale: the French default dictionary.
    g.gsavecrossword = true;
    main->openAutoCreateWindow();
    AutoDictWnd* w = AutoDictWnd::existing();
    ASSERT_TRUE(w);
    const std::shared_ptr<ADictionary> french = g.myDictionary;
    ASSERT_TRUE(french);
    ASSERT_TRUE(french->contains("ABRICOT"));

    // Bare words with no " : " separator: no line holds a word and its clue.
    const QString list = writeFile("Mes mots.txt", "chat\nchien\noiseau\npoisson\nlapin\n");
    fp.dialogs.clear();
    fp.cursor.calls.clear();
    fp.dialogs.openAnswers = {list};
    w->OpenCustomBtn()->click();
    // The format note comes first and the refusal naming the file second. The dictionary object,
    // the title and the arrow cursor are all as they were before the click.
    EXPECT_EQ(boxes(), (QStringList{"Dictionary Search Options|Dictionary format is WORD : CLUE",
                                    refused.arg("Mes mots.txt")}));
    EXPECT_EQ(g.myDictionary, french);
    EXPECT_EQ(w->windowTitle(), "Dictionary Search Options");
    EXPECT_EQ(fp.cursor.calls.last(), "arrow");
    // After the refused file, Create still builds only from the French dictionary, and the French
    // default note appears during Create.
    createFrom(w, *french, "30");
    EXPECT_EQ(boxes(), QStringList{QString::fromUtf8("The default dictionary is French|Le dictionnaire par d\xc3\xa9"
                                                     "faut est le fran\xc3\xa7"
                                                     "ais")});

    // A later window: the teacher's own file, then an empty one.
    g.gsavecrossword = true;
    main->openAutoCreateWindow();
    w = AutoDictWnd::existing();
    ASSERT_TRUE(w);
    const QString own = writeFile("Animaux.txt",
                                  "CHAT : Il miaule\nCHIEN : Il aboie\nCHEVAL : Il galope\nLAPIN : Il a de longues "
                                  "oreilles\nVACHE : Elle donne du lait\nMOUTON : Il donne de la laine\n");
    const QString empty = writeFile("Vide.txt", "");
    fp.dialogs.clear();
    // The first click takes the teacher's six-entry file, with no box in this later window. The
    // second click chooses an empty file, which is refused, while the six-entry dictionary and its
    // title stay.
    fp.dialogs.openAnswers = {own, empty};
    w->OpenCustomBtn()->click();
    const std::shared_ptr<ADictionary> teachers = g.myDictionary;
    ASSERT_NE(teachers, french);
    EXPECT_EQ(teachers->count(), 6);
    EXPECT_EQ(w->windowTitle(), QDir::toNativeSeparators(own));
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());
    w->OpenCustomBtn()->click();
    EXPECT_EQ(boxes(), QStringList{refused.arg("Vide.txt")});
    EXPECT_EQ(g.myDictionary, teachers);
    EXPECT_EQ(w->windowTitle(), QDir::toNativeSeparators(own));
    // A count of 6 asks for as many words as the dictionary holds. More than three must still be
    // placed, and all of them from it.
    createFrom(w, *teachers, "6");
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());
}

TEST_F(AutoDictWndTest, OneWindowAtATimeRebuiltFreshAfterClosing)
{
    AutoDictWnd* first = openWith("CAT : A pet\n");
    // State is changed in the open window so the next call can show it is kept.
    first->EFMaxWords()->setText("77");
    first->SuffixPopMenu()->setCurrentText("less");
    first->xlist = {"CAT"};
    // While a window is open, instance() returns that same object with its fields untouched.
    EXPECT_EQ(AutoDictWnd::instance(main.get()), first);  // New again: the same window, as it was
    EXPECT_EQ(first->EFMaxWords()->text(), "77");

    enum class Close { CancelButton, TitleBar, Escape };
    // Three ways to close the window. Each one must clear existing() at once and destroy the
    // object once deferred deletes are delivered.
    for (Close how : {Close::CancelButton, Close::TitleBar, Close::Escape}) {
        QPointer<AutoDictWnd> w = AutoDictWnd::existing();
        ASSERT_TRUE(w);
        if (how == Close::CancelButton) w->CancelButton()->click();
        if (how == Close::TitleBar) w->close();
        if (how == Close::Escape) {
            auto* escape = w->findChild<QShortcut*>();
            ASSERT_NE(escape, nullptr);
            EXPECT_EQ(escape->key(), QKeySequence(Qt::Key_Escape));
            // The Escape shortcut is triggered by emitting its signal directly, which runs the
            // same slot a key press would.
            emit escape->activated();
        }
        EXPECT_EQ(AutoDictWnd::existing(), nullptr);
        flushDeletes();
        EXPECT_TRUE(w.isNull());

        // The fresh window is checked against every default. It is then given a suffix, so the
        // next round closes a window that is not in its default state.
        AutoDictWnd* fresh = AutoDictWnd::instance(main.get());
        EXPECT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->EFMaxWords()->text(), "30");
        EXPECT_EQ(fresh->SuffixPopMenu()->currentText(), "No Selection");
        // The sound menu is enabled again, so the suffix chosen in the closed window did not carry
        // over.
        EXPECT_TRUE(fresh->PrefixPopupMenu()->isEnabled());
        EXPECT_TRUE(fresh->xlist.isEmpty());
        EXPECT_EQ(fresh->windowTitle(), "Dictionary Search Options");
        fresh->SuffixPopMenu()->setCurrentText("ful");
    }
    // The dictionary chosen in one window stays for the next.
    EXPECT_EQ(theGlobals().myDictionary->words(), QStringList{"CAT"});
    EXPECT_TRUE(fp.dialogs.messages.isEmpty());
}

}  // namespace
