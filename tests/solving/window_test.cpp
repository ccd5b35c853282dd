// The solving handlers in the real main window under the offscreen platform: the
// lists after loading, selection and focus between the lists, typing (accented keys and
// characters composed by an input method too), the peek and clock timers, and focus that
// goes to a menu or dialog for a while.
#include "FakePlatform.h"
#include "FileBytes.h"
#include "SolvingFake.h"

#include "app/PlayerWnd.h"
#include "model/DocumentFormat.h"
#include "model/Globals.h"
#include "solving/CellPaint.h"
#include "solving/ui/ClueListBox.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

void keyClick(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// A mouse click on a row; the press gives the list the focus first, as the window
// system does.
void clickRow(ClueListBox* list, int row)
{
    list->setFocus(Qt::MouseFocusReason);
    const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &e);
    }
}

// What an input method (the compose support behind dead keys, or a system input method)
// hands the focused widget once a character is composed.
void commit(QWidget* w, const QString& text)
{
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(w, &e);
}

// A fresh puzzle state and main window, shown and active, with the document at `path`
// opened as the desktop hands it over.
std::unique_ptr<PlayerWnd> openInNewWindow(const QString& path)
{
    theGlobals() = Globals{};
    auto w = std::make_unique<PlayerWnd>();
    w->quitRequest = [] {};
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    w->openDocumentFromDesktop(path);
    QApplication::processEvents();
    return w;
}

void focusEvent(QWidget* w, QEvent::Type type, Qt::FocusReason reason)
{
    QFocusEvent e(type, reason);
    QApplication::sendEvent(w, &e);
}

class SolvingWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        const QString from = QStringLiteral(ZZP_SOURCE_DIR "/resources/samples/Solar System.zdptext");
        path = QDir(fp.tempDir()).filePath(QStringLiteral("Solar System.zdptext"));
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(from, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        w = openInNewWindow(path);
        ASSERT_GT(g().totalwords, 0);
        fp.dialogs.clear();
    }
    void TearDown() override
    {
        w.reset();
        theGlobals() = Globals{};
    }
    static Globals& g() { return theGlobals(); }
    // The player's letters along a word, "." for an empty cell.
    static QString lettersOf(int word)
    {
        QString out;
        for (int k = 0; k < g().list[word].size(); ++k) {
            const int x = g().listd[word] == kAcross ? g().listx[word] + k : g().listx[word];
            const int y = g().listd[word] == kDown ? g().listy[word] + k : g().listy[word];
            out += g().pletter[x][y].isEmpty() ? QStringLiteral(".") : g().pletter[x][y];
        }
        return out;
    }

    fake::Platform fp;
    std::unique_ptr<PlayerWnd> w;
    QString path;
};

TEST_F(SolvingWindowTest, LoadingFillsTheListsAndMakesTheFirstAcrossClueCurrent)
{
    EXPECT_EQ(w->AcrossLBox()->rowCount(), g().ac);
    EXPECT_EQ(w->DownLBox()->rowCount(), g().dc);
    EXPECT_EQ(g().ac + g().dc, g().totalwords);
    EXPECT_EQ(w->AcrossLBox()->selectedPosition(), 0);
    EXPECT_EQ(w->DownLBox()->selectedPosition(), -1);
    EXPECT_EQ(QApplication::focusWidget(), w->AcrossLBox());
    EXPECT_EQ(w->playpick, g().acl[1]);
    EXPECT_EQ(w->playdir, kAcross);
    EXPECT_EQ(w->CurrentClueEF()->text(), g().clist[g().acl[1]]);
    EXPECT_EQ(w->AcrossLBox()->item(0, 0)->text(), QString::number(g().aq[1]));
    EXPECT_EQ(w->DownLBox()->item(1, 1)->text(), g().clist[g().dcl[2]]);
    // The first cell carries the selection highlight.
    const int x = g().listx[w->playpick], y = g().listy[w->playpick];
    const QPoint inside(w->pgridx[x][y] + w->xbox - 3, w->pgridy[x][y] + w->ybox - 3);
    const QImage pic = g().Buffpicture;
    const QPointF scaled = QPointF(inside) * pic.devicePixelRatio();
    EXPECT_EQ(pic.pixel(scaled.toPoint()), firstCellFill(fp.appearance.highlightColour).rgb());
}

TEST_F(SolvingWindowTest, FirstCellHighlightSurvivesRedrawsOfTheWindow)
{
    const auto highlighted = [&] {
        const int x = g().listx[w->playpick], y = g().listy[w->playpick];
        const QImage pic = g().Buffpicture;
        const QPointF at = QPointF(w->pgridx[x][y] + w->xbox - 3, w->pgridy[x][y] + w->ybox - 3) *
                           pic.devicePixelRatio();
        return pic.pixel(at.toPoint()) == firstCellFill(fp.appearance.highlightColour).rgb();
    };
    w->DownLBox()->setFocus(Qt::MouseFocusReason);
    w->DownLBox()->selectPosition(1);
    EXPECT_TRUE(highlighted());
    w->resize(w->width() + 40, w->height() + 30);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_TRUE(highlighted());
}

TEST_F(SolvingWindowTest, TypingIntoAListFillsTheCurrentWord)
{
    const int word = w->playpick;
    g().gsavecrossword = true;
    const QString answer = g().list[word];
    for (QChar c : answer) keyClick(w->AcrossLBox(), Qt::Key_A + (c.toUpper().unicode() - 'A'), QString(c.toLower()));
    EXPECT_EQ(lettersOf(word), answer.toUpper());
    EXPECT_FALSE(g().gsavecrossword);
    keyClick(w->AcrossLBox(), Qt::Key_Backspace, QString(QChar(8)));
    EXPECT_EQ(lettersOf(word), answer.toUpper().left(answer.size() - 1) + QLatin1Char('.'));
    EXPECT_EQ(w->AcrossLBox()->selectedPosition(), 0);  // no type-ahead jump
}

TEST_F(SolvingWindowTest, ClickingADownRowMovesFocusSelectionAndCurrentWord)
{
    clickRow(w->DownLBox(), 1);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->DownLBox());
    EXPECT_EQ(w->DownLBox()->selectedPosition(), 1);
    EXPECT_EQ(w->AcrossLBox()->selectedPosition(), -1);
    EXPECT_EQ(w->arow, 0);
    EXPECT_EQ(w->playpick, g().dcl[2]);
    EXPECT_EQ(w->playdir, kDown);

    keyClick(w->DownLBox(), Qt::Key_Up);
    EXPECT_EQ(w->DownLBox()->selectedPosition(), 0);
    EXPECT_EQ(w->playpick, g().dcl[1]);

    // Back in the Across list the remembered row is current again.
    w->AcrossLBox()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(w->drow, 0);
    EXPECT_EQ(w->AcrossLBox()->selectedPosition(), 0);
    EXPECT_EQ(w->playpick, g().acl[1]);
}

TEST_F(SolvingWindowTest, MenusAndDialogsKeepTheCurrentWordAndPosition)
{
    keyClick(w->AcrossLBox(), Qt::Key_X, QStringLiteral("x"));
    const int word = w->playpick;
    for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason, Qt::MenuBarFocusReason}) {
        focusEvent(w->AcrossLBox(), QEvent::FocusOut, reason);
        focusEvent(w->AcrossLBox(), QEvent::FocusIn, reason);
    }
    EXPECT_EQ(w->playpick, word);
    EXPECT_EQ(w->letterlength, 1);
    EXPECT_EQ(w->AcrossLBox()->selectedPosition(), 0);
    keyClick(w->AcrossLBox(), Qt::Key_Y, QStringLiteral("y"));
    EXPECT_EQ(lettersOf(word).left(2), QStringLiteral("XY"));
}

TEST_F(SolvingWindowTest, PeekShowsCountAndEndsWithItsTimer)
{
    w->OptionsShowFirstLetter()->trigger();
    EXPECT_EQ(g().peeks, 1);
    EXPECT_EQ(g().hints, 1);
    EXPECT_TRUE(w->Timer2()->isActive());
    EXPECT_EQ(w->Timer2()->interval(), 4000);
    EXPECT_TRUE(w->Timer2()->isSingleShot());
    EXPECT_EQ(w->Hintcnt1()->text(), QStringLiteral("1"));
    w->Timer2_Action();
    EXPECT_EQ(g().hints, 0);
    EXPECT_FALSE(w->Timer2()->isActive());
}

TEST_F(SolvingWindowTest, ClockToolsAndTicks)
{
    w->raceClockOn();
    EXPECT_TRUE(w->Timer1()->isActive());
    w->Timer1_Action();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zuzedavev Zandor V7 Player - 0:02"));
    EXPECT_EQ(g().gtime, QStringLiteral("0:02"));
    w->raceClockOff();
    EXPECT_FALSE(w->Timer1()->isActive());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zuzedavev Zandor Player V7 - Solar System.zdptext"));
}

TEST_F(SolvingWindowTest, LetterCaseAndSpeechFromTheOptionsMenu)
{
    keyClick(w->AcrossLBox(), Qt::Key_Q, QStringLiteral("q"));
    const int x = g().listx[w->playpick], y = g().listy[w->playpick];
    w->LettercaseLowercase()->trigger();
    EXPECT_EQ(w->plettercase, 0);
    EXPECT_EQ(g().pletter[x][y], QStringLiteral("q"));
    w->LettercaseUppercase()->trigger();
    EXPECT_EQ(g().pletter[x][y], QStringLiteral("Q"));

    w->SpeakCluesOn()->trigger();
    clickRow(w->DownLBox(), 0);
    EXPECT_EQ(fp.speech.spoken.last(), g().clist[g().dcl[1]]);
    w->SpeakCluesOff()->trigger();
    EXPECT_EQ(fp.speech.spoken.last(), QStringLiteral("Speaking Off"));
}

// A French puzzle, ETE across with ECOLE down from its last letter, opened from a player
// document as the desktop hands it over.
class FrenchPuzzleTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto puzzle = std::make_unique<Globals>();
        placeWords(*puzzle, 5, 5,
                   {{1, 1, kAcross, "ETE", "Saison chaude"}, {3, 1, kDown, "ECOLE", "On y apprend \u00e0 lire"}});
        QByteArray bytes;
        ASSERT_TRUE(docformat::writeDocument(*puzzle, docformat::PlayerEntries{}, bytes));
        path = QDir(fp.tempDir()).filePath(QStringLiteral("Saisons.zdptext"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        w = openInNewWindow(path);
        ASSERT_EQ(g().totalwords, 2);
        ASSERT_EQ(g().list[w->playpick], QStringLiteral("ETE"));
        fp.dialogs.clear();
    }
    void TearDown() override
    {
        w.reset();
        theGlobals() = Globals{};
    }
    static Globals& g() { return theGlobals(); }
    // The player's letters of the row of ETE, "." for an empty cell.
    static QString firstRow()
    {
        QString out;
        for (int x = 1; x <= 3; ++x) out += g().pletter[x][1].isEmpty() ? QStringLiteral(".") : g().pletter[x][1];
        return out;
    }

    fake::Platform fp;
    std::unique_ptr<PlayerWnd> w;
    QString path;
};

TEST_F(FrenchPuzzleTest, TypingEteWithAccentsFillsETEAndTheSavedFileHoldsIt)
{
    ClueListBox* list = w->AcrossLBox();
    // Input methods (and the compose support behind dead keys) serve only a widget that
    // says it takes their text.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(list, &query);
    EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());

    keyClick(list, Qt::Key_Eacute, QStringLiteral("\u00e9"));  // the \u00e9 key of an AZERTY keyboard
    keyClick(list, Qt::Key_T, QStringLiteral("t"));
    // \u00b4 then e: the dead key gives no text, the compose support commits the letter.
    keyClick(list, Qt::Key_Dead_Acute);
    commit(list, QStringLiteral("\u00e9"));
    EXPECT_EQ(firstRow(), QStringLiteral("ETE"));
    EXPECT_EQ(w->letterlength, 3);
    EXPECT_EQ(g().pletter[3][2], QString());  // nothing slipped into the next word

    w->FileSave()->trigger();
    Globals saved;
    docformat::PlayerEntries entries;
    ASSERT_EQ(docformat::readDocument(testfiles::readBytes(path), docformat::EntriesBlock::Read, saved, entries).outcome,
              docformat::ReadOutcome::Ok);
    EXPECT_EQ(saved.pletter[1][1] + saved.pletter[2][1] + saved.pletter[3][1], QStringLiteral("ETE"));
}

// The ways a platform hands over an accented letter; each enters the letter of its cell
// in the letter case in force.
TEST_F(FrenchPuzzleTest, EveryWayOfTypingAnAccentedLetterEntersItsLetter)
{
    struct Way {
        const char* name;
        std::function<void(ClueListBox*)> type;
        const char* upper;  // the first row afterwards in upper case
    };
    const Way ways[] = {
        {"key with the composed text", [](ClueListBox* l) { keyClick(l, Qt::Key_E, QStringLiteral("\u00e8")); }, "E.."},
        {"capital key", [](ClueListBox* l) { keyClick(l, Qt::Key_Eacute, QStringLiteral("\u00c9")); }, "E.."},
        {"dead key, then the committed letter",
         [](ClueListBox* l) {
             keyClick(l, Qt::Key_Dead_Circumflex);
             commit(l, QStringLiteral("\u00ea"));
         },
         "E.."},
        {"letter and its mark committed apart", [](ClueListBox* l) { commit(l, QStringLiteral("e\u0301")); }, "E.."},
        {"committed plain letter", [](ClueListBox* l) { commit(l, QStringLiteral("e")); }, "E.."},
        {"dead key alone", [](ClueListBox* l) { keyClick(l, Qt::Key_Dead_Diaeresis); }, "..."},
        {"text still being composed",
         [](ClueListBox* l) {
             QInputMethodEvent e(QStringLiteral("\u00b4"), {});
             QApplication::sendEvent(l, &e);
         },
         "..."},
        {"committed mark alone", [](ClueListBox* l) { commit(l, QStringLiteral("\u00b4")); }, "..."},
        {"committed letter of two", [](ClueListBox* l) { commit(l, QStringLiteral("\u0153")); }, "..."},
    };
    for (int lettercase : {1, 0}) {
        for (const Way& way : ways) {
            w->AcrossLBox()->selectPosition(-1);
            w->AcrossLBox()->selectPosition(0);  // the word current afresh, its cells emptied below
            for (int x = 1; x <= 3; ++x) g().pletter[x][1].clear();
            w->plettercase = lettercase;
            way.type(w->AcrossLBox());
            const QString expected = QString::fromUtf8(way.upper);
            EXPECT_EQ(firstRow(), lettercase ? expected : expected.toLower()) << way.name << " case " << lettercase;
        }
    }
}

// What the desktop's input context does once a character is composed: it serves only a
// focus object that says it takes input method text, and hands that object the commit.
bool inputContextCommits(const QString& text)
{
    QObject* focus = QGuiApplication::focusObject();
    if (!focus || !QInputMethod::queryFocusObject(Qt::ImEnabled, QVariant()).toBool()) return false;
    commit(qobject_cast<QWidget*>(focus), text);
    return true;
}

// Composed letters keep arriving after the focus has really moved: Tab to the Down list,
// and a dialog that came and went.
TEST_F(FrenchPuzzleTest, ComposedLettersArriveAfterTheFocusMoves)
{
    ASSERT_EQ(QApplication::focusWidget(), w->AcrossLBox());
    ASSERT_TRUE(inputContextCommits(QStringLiteral("\u00e9")));
    EXPECT_EQ(firstRow().toUpper(), QStringLiteral("E.."));

    for (int i = 0; i < 10 && QApplication::focusWidget() != w->DownLBox(); ++i)
        keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->DownLBox());
    w->DownLBox()->selectPosition(0);  // ECOLE, down from (3, 1)
    EXPECT_TRUE(inputContextCommits(QStringLiteral("\u00e9")));
    EXPECT_EQ(g().pletter[3][1].toUpper(), QStringLiteral("E"));

    {
        QDialog box(w.get());
        box.show();
        QApplication::setActiveWindow(&box);
        QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), w->DownLBox());
        box.close();
    }
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w->DownLBox());
    EXPECT_TRUE(inputContextCommits(QStringLiteral("\u00e7")));
    EXPECT_EQ(g().pletter[3][2].toUpper(), QStringLiteral("C"));
}

}  // namespace
