// Journeys of a student through the real main window, with the platform's dialogs
// faked and the clock's ticks run by hand: each puzzle starts clean, whatever way it
// arrives and whatever the one before it left behind.

#include "../printing/print_support.h"

#include "FakePlatform.h"
#include "FileBytes.h"
#include "app/App.h"
#include "app/MainControls.h"
#include "app/PlayerWnd.h"
#include "app/SelectAllField.h"
#include "app/Toolbar2.h"
#include "solving/ui/ClueListBox.h"
#include "generator/ADictionary.h"
#include "generator/ui/AutoDictWnd.h"
#include "printing/ui/PPrintWnd.h"
#include "printing/ui/ReportWnd.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ways a puzzle reaches the main window.
enum class Route { FileOpen, OpenTool, DropOnGrid, DropOnWindow, Desktop, Generated };

class Journey : public printtest::PdfPrinting {
public:
    void SetUp() override
    {
        PdfPrinting::SetUp();
        theGlobals() = Globals{};
        main = std::make_unique<PlayerWnd>();
        main->quitRequest = [] {};
        PPrintWnd::beforeShowHook() = [this](PPrintWnd& sheet) { onSheet(sheet); };
    }
    void TearDown() override
    {
        PPrintWnd::beforeShowHook() = nullptr;
        if (AutoDictWnd* a = AutoDictWnd::existing()) a->close();
        if (ReportWnd* r = ReportWnd::existing()) r->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        theGlobals() = Globals{};
        PdfPrinting::TearDown();
    }

    static Globals& G() { return theGlobals(); }
    bool printed() const { return QFile::exists(path); }
    // The print backend's scripted answers and its dialog count.
    using PdfPrinting::counters;
    using PdfPrinting::dir;
    using PdfPrinting::options;

    // A copy of a bundled sample in the test's folder.
    QString copyOf(const QString& name)
    {
        const QString to = QDir(fakes.tempDir()).filePath(name);
        QFile::remove(to);
        EXPECT_TRUE(QFile::copy(printtest::samplePath(name), to)) << name.toStdString();
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        return to;
    }
    // Opens a sample as the desktop hands it over; returns the copy's path.
    QString start(const QString& name = QStringLiteral("Solar System.zdptext"))
    {
        const QString path = copyOf(name);
        App::Event_OpenDocument(path);
        EXPECT_EQ(G().currentfile, name);
        fakes.dialogs.clear();
        return path;
    }

    // Another puzzle arrives by `route`.
    void arrive(Route route)
    {
        const QString next = copyOf(QStringLiteral("Solar System.zdqtext"));
        QMimeData drag;
        drag.setUrls({QUrl::fromLocalFile(next)});
        switch (route) {
        case Route::FileOpen:
            fakes.dialogs.openAnswers.push_back(next);
            choose(main->FileOpen());
            break;
        case Route::OpenTool:
            fakes.dialogs.openAnswers.push_back(next);
            main->Toolbar21_Action(main->Toolbar21()->OpenTool);
            break;
        case Route::DropOnGrid:
            main->Canvas2_DropObject(&drag);
            break;
        case Route::DropOnWindow:
            main->Event_DropObject(&drag);
            break;
        case Route::Desktop:
            App::Event_OpenDocument(next);
            break;
        case Route::Generated: {
            G().dictbuild = true;  // a small dictionary of our own, no default-dictionary note
            G().initmsg = 1;
            G().myDictionary = std::make_shared<ADictionary>(ADictionary::fromText(
                "COMET : Icy visitor\nORBIT : Path round a star\nMOON : Earth's companion\n"
                "STAR : The Sun is one\nMARS : The red planet\nVENUS : Second from the Sun\n"));
            AutoDictWnd* window = AutoDictWnd::instance(main.get());
            window->EFMaxWords()->setText(QStringLiteral("4"));
            window->CreateBtn()->click();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(G().currentfile.isEmpty());
            ASSERT_GT(G().totalwords, 0);
            return;
        }
        }
        ASSERT_EQ(G().currentfile, QStringLiteral("Solar System.zdqtext"));
    }

    // A menu command, as chosen from its opened menu.
    void choose(QAction* item)
    {
        main->Event_EnableMenuItems();
        ASSERT_TRUE(item->isEnabled()) << item->objectName().toStdString();
        item->trigger();
    }
    void tool(QAction* item) { main->Toolbar21_Action(item); }
    // "M" typed into the first Across word with a real key press; its cell.
    QPoint typeM()
    {
        Globals& g = G();
        const QPoint cell(g.listx[g.acl[1]], g.listy[g.acl[1]]);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, QStringLiteral("m"));
        QApplication::sendEvent(main->AcrossLBox(), &press);
        EXPECT_EQ(g.pletter[cell.x()][cell.y()].toUpper(), QStringLiteral("M"));
        EXPECT_FALSE(g.gsavecrossword);
        return cell;
    }
    // A file dragged from the file manager and dropped on `target`, through the real
    // drag events.
    void dropFile(QWidget* target, const QString& path)
    {
        QMimeData drag;
        drag.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &drag, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &drag, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }
    Toolbar2* toolbar() const { return main->Toolbar21(); }
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i) main->Timer1_Action();
    }

    // Capital letters of the printed page that stand apart from any lower-case text:
    // the grid's letters (title and instructions are given in mixed case, no clues print).
    QString printedGridLetters() const
    {
        QString out;
        for (const printtest::PdfWord& word : printtest::pdfWords(path)) {
            if (word.text != word.text.toUpper()) continue;
            for (QChar c : word.text)
                if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) out += c;
        }
        return out;
    }

    fake::Platform fakes;
    std::unique_ptr<PlayerWnd> main;
    std::function<void(PPrintWnd&)> onSheet = [](PPrintWnd& sheet) { sheet.OKBtn()->click(); };
};

// A peek showing and the clock counting when another puzzle arrives: the new puzzle
// shows no reveal, no peek timer runs on, no peek is counted against it, and its clock
// is off at 0, whichever way it arrives.
void peekAndClockThenArrive(Journey& j, Route route)
{
    j.start();
    j.tool(j.toolbar()->TimerOnTool);
    j.tick(2);
    j.choose(j.main->OptionsShowVowels());
    ASSERT_EQ(Journey::G().hints, 2);
    ASSERT_TRUE(j.main->Timer2()->isActive());
    ASSERT_EQ(Journey::G().gtime, QStringLiteral("0:03"));

    j.arrive(route);
    const Globals& g = Journey::G();
    EXPECT_EQ(g.hints, 0);
    EXPECT_EQ(j.main->showsolution, 0);
    EXPECT_FALSE(j.main->Timer2()->isActive());
    EXPECT_EQ(g.peeks, 0);
    EXPECT_EQ(j.main->Hintcnt1()->text(), QStringLiteral("0"));
    EXPECT_FALSE(j.main->Timer1()->isActive());
    EXPECT_FALSE(j.main->starttimer);
    EXPECT_EQ(j.main->ptime, 0);
    EXPECT_TRUE(g.gtime.isEmpty());
}

// Clock, Mark (the clock freezes), another puzzle, Timer On: the count starts afresh,
// as on a puzzle whose clock never ran, and the earlier time is gone.
void clockMarkOpenTimerOn(Journey& j)
{
    j.start();
    j.tool(j.toolbar()->TimerOnTool);
    j.tick(3);
    j.tool(j.toolbar()->MarkTool);
    ASSERT_NE(ReportWnd::existing(), nullptr);
    ASSERT_FALSE(j.main->starttimer);
    ReportWnd::existing()->CancelBtn()->click();
    j.tick();
    ASSERT_EQ(Journey::G().gtime, QStringLiteral("0:04"));

    j.arrive(Route::FileOpen);
    EXPECT_TRUE(Journey::G().gtime.isEmpty());
    j.tool(j.toolbar()->TimerOnTool);
    j.tick();
    EXPECT_EQ(Journey::G().gtime, QStringLiteral("0:02"));
    EXPECT_EQ(j.main->windowTitle(), QStringLiteral("Zuzedavev Zandor V7 Player - 0:02"));
}

// Remove Image on a puzzle whose picture zone covers letter cells, then print: no
// picture, no zone, so every letter cell prints (here with the player's letter in every
// cell). The picture sample keeps its zone clear of letters, as a puzzle made for its
// picture does; its copy here is saved with the top-left zone, over words.
void removeImageThenPrint(Journey& j)
{
    const QString name = QStringLiteral("Solar System Picture.zdptext");
    const QString path = j.copyOf(name);
    QByteArray bytes = testfiles::readBytes(path);
    const QByteArray centre = "\n3\n11\n*BMP*";  // zone line, picture line, picture
    ASSERT_EQ(bytes.count(centre), 1);
    bytes.replace(centre, "\n1\n11\n*BMP*");
    ASSERT_TRUE(testfiles::writeBytes(path, bytes));
    App::Event_OpenDocument(path);
    Globals& g = Journey::G();
    ASSERT_EQ(g.currentfile, name);
    ASSERT_EQ(g.gposition, 1);
    ASSERT_EQ(g.newbmp, 1);
    QString solution;
    int zoneCells = 0;
    for (int y = 1; y <= g.yzone; ++y)
        for (int x = 1; x <= g.xzone; ++x) {
            if (g.letter[x][y].isEmpty() || g.letter[x][y] == QLatin1String("~")) continue;
            g.pletter[x][y] = g.letter[x][y].toUpper();
            solution += g.pletter[x][y];
            zoneCells += j.main->playgrid[x][y];
        }
    ASSERT_GT(zoneCells, 0);  // the zone holds letter cells

    j.tool(j.toolbar()->RemoveGraphicTool);
    j.onSheet = [](PPrintWnd& sheet) {
        sheet.EditField1()->setText(QStringLiteral("Planets"));
        sheet.EditField2()->setText(QStringLiteral("Fill in the grid."));
        sheet.CheckBox3()->click();  // no clue columns
        sheet.OKBtn()->click();
    };
    j.choose(j.main->FilePrint());
    QString printed = j.printedGridLetters();
    std::sort(printed.begin(), printed.end());
    std::sort(solution.begin(), solution.end());
    EXPECT_EQ(printed, solution);
    EXPECT_TRUE(g.Clipart.isNull());
}

// Where a print ends before anything reaches the printer.
enum class PrintStop { OptionsSheet, PrintDialog, PrinterFails };

// The options sheet with other texts typed in, closed with OK or Cancel.
std::function<void(PPrintWnd&)> typeIntoSheet(bool ok)
{
    return [ok](PPrintWnd& sheet) {
        sheet.EditField1()->setText(QStringLiteral("Typed title"));
        sheet.EditField2()->setText(QStringLiteral("Typed instructions"));
        (ok ? sheet.OKBtn() : sheet.CancelBtn())->click();
    };
}

void startPrint(Journey& j, bool viaTool)
{
    if (viaTool)
        j.tool(j.toolbar()->PrintTool);
    else
        j.choose(j.main->FilePrint());
}

// Print, type other texts into the options sheet, then the print ends at `stop`: the
// title, the instructions and the saved flag are as before, nothing prints, and the
// document saved afterwards is the one that was opened.
void printThenStop(Journey& j, bool viaTool, PrintStop stop)
{
    const QString opened = j.start();
    Globals& g = Journey::G();
    const QString title = g.Puzzletitle;
    const QString instructions = g.instructions;
    const bool okInSheet = stop != PrintStop::OptionsSheet;
    j.onSheet = typeIntoSheet(okInSheet);
    j.options.cancelPrintDialog = stop == PrintStop::PrintDialog;
    if (stop == PrintStop::PrinterFails) j.options.path = j.dir.filePath(QStringLiteral("no such folder/out.pdf"));
    startPrint(j, viaTool);
    EXPECT_EQ(g.ButtonPressed, okInSheet ? QString() : QStringLiteral("Cancel"));
    EXPECT_EQ(j.counters->printDialogs, okInSheet ? 1 : 0);
    EXPECT_EQ(g.Puzzletitle, title);
    EXPECT_EQ(g.instructions, instructions);
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_FALSE(j.printed());
    EXPECT_FALSE(QFile::exists(j.options.path));

    const QString saved = QDir(j.fakes.tempDir()).filePath(QStringLiteral("Saved.zdptext"));
    j.fakes.dialogs.saveAnswers.push_back(saved);
    j.choose(j.main->FileSaveAs());
    EXPECT_EQ(bytesOf(saved), bytesOf(opened));
}

// A letter typed, Print, OK, Cancel in the print dialog, then File > Save: the puzzle
// is still unsaved before the save, and the file holds the letter with the title and
// instructions it was opened with.
void typeThenPrintDialogCancelThenSave(Journey& j)
{
    const QString opened = j.start();
    Globals& g = Journey::G();
    const QString title = g.Puzzletitle;
    const QString instructions = g.instructions;
    const int x = g.listx[g.acl[1]], y = g.listy[g.acl[1]];
    j.main->AcrossLBox_KeyDown(QStringLiteral("M"));
    ASSERT_FALSE(g.gsavecrossword);
    ASSERT_EQ(g.pletter[x][y], QStringLiteral("M"));
    j.onSheet = typeIntoSheet(true);
    j.options.cancelPrintDialog = true;
    startPrint(j, false);
    EXPECT_EQ(j.counters->printDialogs, 1);
    EXPECT_FALSE(g.gsavecrossword);
    j.choose(j.main->FileSave());

    Globals reread;
    fake::RecordingWindow w;
    documents::OpenFW(reread, w, opened);
    EXPECT_EQ(reread.Puzzletitle, title);
    EXPECT_EQ(reread.instructions, instructions);
    EXPECT_EQ(reread.pletter[x][y], QStringLiteral("M"));
}

// A print that goes to the printer keeps the texts of the options sheet in the puzzle
// and leaves the saved flag alone.
void printThenPrinted(Journey& j, bool viaTool)
{
    j.start();
    j.onSheet = typeIntoSheet(true);
    startPrint(j, viaTool);
    EXPECT_TRUE(j.printed());
    EXPECT_EQ(Journey::G().Puzzletitle, QStringLiteral("Typed title"));
    EXPECT_EQ(Journey::G().instructions, QStringLiteral("Typed instructions"));
    EXPECT_TRUE(Journey::G().gsavecrossword);
}

// The ways an action that the unsaved-changes prompt let through can end.
enum class AfterDontSave {
    OpenCancelled,
    OpenToolCancelled,
    OpenDamaged,
    Opened,
    NewClosed,
    NewThenOpened,
    Created,
    NewThenSavedThenClosed,
    NewThenOpenCancelledThenCreated
};

// A letter typed, then an action answered with Don't Save: when the action ends with the
// same puzzle loaded, the letter is an unsaved change again (File > Save works, Quit
// asks); when another puzzle arrived, that one stands as it came.
void dontSaveThen(Journey& j, AfterDontSave end)
{
    j.start();
    Globals& g = Journey::G();
    const QPoint cell = j.typeM();
    const int x = cell.x(), y = cell.y();
    const QString other = j.copyOf(QStringLiteral("Solar System.zdqtext"));
    j.fakes.dialogs.messageAnswers = {platform::MsgButton::Alternate};

    bool replaced = false;
    switch (end) {
    case AfterDontSave::OpenCancelled:
        j.choose(j.main->FileOpen());
        break;
    case AfterDontSave::OpenToolCancelled:
        j.tool(j.toolbar()->OpenTool);
        break;
    case AfterDontSave::OpenDamaged: {
        const QString damaged = QDir(j.fakes.tempDir()).filePath(QStringLiteral("Damaged.zdptext"));
        testfiles::writeBytes(damaged, QByteArray(64, '\0'));
        j.fakes.dialogs.openAnswers.push_back(damaged);
        j.tool(j.toolbar()->OpenTool);
        ASSERT_EQ(j.fakes.dialogs.messages.size(), 2);  // the prompt, then the damaged file
        EXPECT_EQ(j.fakes.dialogs.messages[1].message, QStringLiteral("File Loading Error"));
        break;
    }
    case AfterDontSave::Opened:
        j.fakes.dialogs.openAnswers.push_back(other);
        j.choose(j.main->FileOpen());
        replaced = true;
        break;
    case AfterDontSave::NewClosed:
        j.tool(j.toolbar()->NewXW);
        ASSERT_NE(AutoDictWnd::existing(), nullptr);
        ASSERT_TRUE(g.gsavecrossword);  // while the window is up the changes are let go
        AutoDictWnd::existing()->CancelButton()->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(AutoDictWnd::existing(), nullptr);
        break;
    case AfterDontSave::NewThenOpened:
        // Another document opened while the auto-create window is up; then the window closes.
        j.tool(j.toolbar()->NewXW);
        j.fakes.dialogs.openAnswers.push_back(other);
        j.choose(j.main->FileOpen());
        ASSERT_EQ(g.currentfile, QStringLiteral("Solar System.zdqtext"));
        AutoDictWnd::existing()->CancelButton()->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        replaced = true;
        break;
    case AfterDontSave::Created:
        j.tool(j.toolbar()->NewXW);
        j.arrive(Route::Generated);
        // A new puzzle counts as changed; it asks for a name when saved.
        EXPECT_FALSE(g.gsavecrossword);
        EXPECT_TRUE(g.currentfile.isEmpty());
        return;
    case AfterDontSave::NewThenSavedThenClosed: {
        // A save while the auto-create window is up settles the changes: closing the
        // window leaves them saved.
        j.tool(j.toolbar()->NewXW);
        j.typeM();
        j.choose(j.main->FileSave());
        ASSERT_TRUE(g.gsavecrossword);
        AutoDictWnd::existing()->CancelButton()->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(g.gsavecrossword);
        j.fakes.dialogs.clear();
        j.choose(j.main->FileQuit());
        EXPECT_TRUE(j.fakes.dialogs.messages.isEmpty());  // nothing to ask about
        return;
    }
    case AfterDontSave::NewThenOpenCancelledThenCreated:
        // An Open cancelled while the auto-create window is up asked nothing, so it
        // gives back nothing that New let go: Create does not ask again.
        j.tool(j.toolbar()->NewXW);
        j.choose(j.main->FileOpen());
        EXPECT_TRUE(g.gsavecrossword);
        j.arrive(Route::Generated);
        EXPECT_EQ(j.fakes.dialogs.messages.size(), 1);
        EXPECT_TRUE(g.currentfile.isEmpty());
        return;
    }

    ASSERT_EQ(j.fakes.dialogs.messages.value(0).message,
              QStringLiteral("Do you want to save changes to this document before closing?"));
    if (replaced) {
        EXPECT_TRUE(g.gsavecrossword);
        EXPECT_EQ(g.currentfile, QStringLiteral("Solar System.zdqtext"));
        return;
    }
    EXPECT_EQ(g.currentfile, QStringLiteral("Solar System.zdptext"));
    EXPECT_EQ(g.pletter[x][y].toUpper(), QStringLiteral("M"));
    EXPECT_FALSE(g.gsavecrossword);
    j.main->Event_EnableMenuItems();
    EXPECT_TRUE(j.main->FileSave()->isEnabled());
    // Quit asks again; Cancel keeps everything.
    j.fakes.dialogs.clear();
    j.fakes.dialogs.messageAnswers = {platform::MsgButton::Cancel};
    j.choose(j.main->FileQuit());
    EXPECT_EQ(j.fakes.dialogs.messages.size(), 1);
    EXPECT_FALSE(g.gsavecrossword);
    // File > Save writes the letter.
    j.choose(j.main->FileSave());
    EXPECT_TRUE(g.gsavecrossword);
    Globals reread;
    fake::RecordingWindow w;
    documents::OpenFW(reread, w, g.savevolfile);
    EXPECT_EQ(reread.pletter[x][y].toUpper(), QStringLiteral("M"));
}

// What happens to a drop onto a puzzle with a typed letter, a peek counted and the clock
// running.
enum class DropAnswer { Save, SaveCancelled, DontSave, Cancel, WrongKind, Damaged };

void typeThenDrop(Journey& j, DropAnswer answer)
{
    // A creator document asks for a file name when saved; the test gives none.
    const QString opened = j.start(answer == DropAnswer::SaveCancelled ? QStringLiteral("Solar System.zdqtext")
                                                                       : QStringLiteral("Solar System.zdptext"));
    const QString openedName = QFileInfo(opened).fileName();
    Globals& g = Journey::G();
    j.tool(j.toolbar()->TimerOnTool);
    j.tick(2);
    j.choose(j.main->OptionsShowVowels());
    j.main->Timer2_Action();  // the peek is over; it stays counted
    ASSERT_EQ(g.peeks, 1);
    j.choose(j.main->LettercaseLowercase());
    const QPoint cell = j.typeM();
    const QString typed = g.pletter[cell.x()][cell.y()];
    j.fakes.dialogs.clear();

    QString dropped = j.copyOf(QStringLiteral("Solar System Picture.zdptext"));
    if (answer == DropAnswer::WrongKind) {
        dropped = QDir(j.fakes.tempDir()).filePath(QStringLiteral("Notes.txt"));
        testfiles::writeBytes(dropped, "6\n");
    } else if (answer == DropAnswer::Damaged) {
        testfiles::writeBytes(dropped, QByteArray(64, '\0'));
    }
    switch (answer) {
    case DropAnswer::Save:
    case DropAnswer::SaveCancelled:
        j.fakes.dialogs.messageAnswers = {platform::MsgButton::Action};
        break;
    case DropAnswer::DontSave:
        j.fakes.dialogs.messageAnswers = {platform::MsgButton::Alternate};
        break;
    default:
        j.fakes.dialogs.messageAnswers = {platform::MsgButton::Cancel};
        break;
    }
    // On the grid, on the window's free area, on the window's edge.
    QWidget* target = j.main->Canvas1();
    if (answer == DropAnswer::DontSave) target = j.main->content();
    if (answer == DropAnswer::Damaged) target = j.main.get();
    j.dropFile(target, dropped);

    const bool refused = answer == DropAnswer::WrongKind || answer == DropAnswer::Damaged;
    const QString prompt = QStringLiteral("Do you want to save changes to this document before closing?");
    if (refused) {
        // Its own refusal, and no question.
        EXPECT_EQ(j.fakes.dialogs.messages.size() + j.fakes.dialogs.simpleMessages.size(), 1);
        for (const platform::MessageSpec& m : j.fakes.dialogs.messages) EXPECT_NE(m.message, prompt);
    } else {
        ASSERT_GE(j.fakes.dialogs.messages.size(), 1);
        EXPECT_EQ(j.fakes.dialogs.messages[0].message, prompt);
    }

    const bool replaced = answer == DropAnswer::Save || answer == DropAnswer::DontSave;
    if (replaced) {
        // The drop runs as it does with nothing unsaved: a clean player on the new puzzle.
        EXPECT_EQ(g.currentfile, QStringLiteral("Solar System Picture.zdptext"));
        EXPECT_TRUE(g.gsavecrossword);
        EXPECT_EQ(g.peeks, 0);
        EXPECT_EQ(j.main->plettercase, 1);
        EXPECT_FALSE(j.main->Timer1()->isActive());
        EXPECT_TRUE(g.gtime.isEmpty());
        Globals reread;
        fake::RecordingWindow w;
        documents::OpenFW(reread, w, opened);
        // Save wrote the letter into the old file first; Don't Save left the file alone.
        EXPECT_EQ(reread.pletter[cell.x()][cell.y()], answer == DropAnswer::Save ? typed : QString());
        return;
    }
    // Nothing changed: puzzle, letter, clock, peek count, letter case and unsaved state.
    EXPECT_EQ(g.currentfile, openedName);
    EXPECT_EQ(g.pletter[cell.x()][cell.y()], typed);
    EXPECT_FALSE(g.gsavecrossword);
    EXPECT_EQ(g.peeks, 1);
    EXPECT_EQ(j.main->plettercase, 0);
    EXPECT_TRUE(j.main->Timer1()->isActive());
    EXPECT_EQ(g.gtime, QStringLiteral("0:03"));
    // Quit still asks.
    j.fakes.dialogs.clear();
    j.fakes.dialogs.messageAnswers = {platform::MsgButton::Cancel};
    j.choose(j.main->FileQuit());
    ASSERT_EQ(j.fakes.dialogs.messages.size(), 1);
    EXPECT_EQ(j.fakes.dialogs.messages[0].message, prompt);
}

// A good puzzle the pupil may not read: the file's own permissions, or its folder's.
enum class Locked { File, Folder };

// A letter typed, then a puzzle that cannot be read arrives by `route`: the message says
// so and names the file; the open puzzle and its letter stay, still unsaved, and a drop
// or the desktop asks nothing first (File > Open asks before its dialog, as always).
void typeThenUnreadable(Journey& j, Route route, Locked locked)
{
    j.start();
    Globals& g = Journey::G();
    const QPoint cell = j.typeM();
    const QString typed = g.pletter[cell.x()][cell.y()];
    j.fakes.dialogs.clear();

    QDir top(j.fakes.tempDir());
    ASSERT_TRUE(top.mkpath(QStringLiteral("School")));
    const QString folder = top.filePath(QStringLiteral("School"));
    const QString file = QDir(folder).filePath(QStringLiteral("Week 3.zdptext"));
    ASSERT_TRUE(QFile::copy(printtest::samplePath(QStringLiteral("Solar System Picture.zdptext")), file));
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                      QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(top.path(), open);
    QFile::setPermissions(folder, locked == Locked::Folder ? QFile::Permissions() : open);
    QFile::setPermissions(file, locked == Locked::File ? QFile::Permissions()
                                                       : QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);

    const bool opensThroughDialog = route == Route::FileOpen || route == Route::OpenTool;
    if (opensThroughDialog) {
        j.fakes.dialogs.messageAnswers = {platform::MsgButton::Alternate};  // Don't Save
        j.fakes.dialogs.openAnswers.push_back(file);
    }
    {
        testfiles::OrdinaryUserFileAccess pupil;
        if (!pupil.active()) GTEST_SKIP() << "cannot check files as an ordinary user";
        switch (route) {
        case Route::FileOpen: j.choose(j.main->FileOpen()); break;
        case Route::OpenTool: j.tool(j.toolbar()->OpenTool); break;
        case Route::DropOnGrid: j.dropFile(j.main->Canvas1(), file); break;
        case Route::DropOnWindow: j.dropFile(j.main.get(), file); break;
        case Route::Desktop: App::Event_OpenDocument(file); break;
        case Route::Generated: FAIL(); break;
        }
    }
    QFile::setPermissions(folder, open);

    const QList<platform::MessageSpec>& boxes = j.fakes.dialogs.messages;
    ASSERT_EQ(boxes.size(), opensThroughDialog ? 2 : 1);
    if (opensThroughDialog) {
        EXPECT_EQ(boxes[0].message, QStringLiteral("Do you want to save changes to this document before closing?"));
    }
    EXPECT_EQ(boxes.last().message, QStringLiteral("File Cannot Be Read"));
    EXPECT_EQ(boxes.last().explanation,
              QStringLiteral("The file \"%1\" could not be read. Its permissions, or those of its folder, may not let "
                             "you open it: ask whoever looks after this computer to check them.")
                  .arg(QFileInfo(file).absoluteFilePath()));
    EXPECT_TRUE(j.fakes.dialogs.simpleMessages.isEmpty());
    EXPECT_EQ(g.currentfile, QStringLiteral("Solar System.zdptext"));
    EXPECT_EQ(g.pletter[cell.x()][cell.y()], typed);
    EXPECT_FALSE(g.gsavecrossword);
}

// With no puzzle loaded, keys, Clear All and Clear Word (confirmed) change nothing:
// Quit asks nothing afterwards.
enum class NoPuzzleAction { Keys, ClearAll, ClearWord };

void withNoPuzzle(Journey& j, NoPuzzleAction action)
{
    ASSERT_EQ(Journey::G().totalwords, 0);
    ASSERT_TRUE(Journey::G().gsavecrossword);
    switch (action) {
    case NoPuzzleAction::Keys:
        j.main->AcrossLBox()->setFocus();
        for (int key : {Qt::Key_M, Qt::Key_Backspace, Qt::Key_Down}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier,
                            key == Qt::Key_M ? QStringLiteral("m") : QString());
            QApplication::sendEvent(j.main->AcrossLBox(), &press);
        }
        break;
    case NoPuzzleAction::ClearAll:
    case NoPuzzleAction::ClearWord:
        j.fakes.dialogs.messageAnswers = {platform::MsgButton::Action};
        j.tool(action == NoPuzzleAction::ClearAll ? j.toolbar()->ClearAllTool : j.toolbar()->ClearWordTool);
        ASSERT_EQ(j.fakes.dialogs.messages.size(), 1);  // the confirmation, answered OK
        j.fakes.dialogs.clear();
        break;
    }
    EXPECT_TRUE(Journey::G().gsavecrossword);
    j.choose(j.main->FileQuit());
    EXPECT_TRUE(j.fakes.dialogs.messages.isEmpty());
}

struct JourneyCase {
    const char* name;
    std::function<void(Journey&)> run;
};

void PrintTo(const JourneyCase& c, std::ostream* os) { *os << c.name; }

class Journeys : public Journey, public ::testing::WithParamInterface<JourneyCase> {};

TEST_P(Journeys, EachPuzzleStartsClean) { GetParam().run(*this); }

INSTANTIATE_TEST_SUITE_P(
    ThroughTheMainWindow, Journeys,
    ::testing::Values(
        JourneyCase{"PeekThenFileOpen", [](Journey& j) { peekAndClockThenArrive(j, Route::FileOpen); }},
        JourneyCase{"PeekThenOpenTool", [](Journey& j) { peekAndClockThenArrive(j, Route::OpenTool); }},
        JourneyCase{"PeekThenDropOnGrid", [](Journey& j) { peekAndClockThenArrive(j, Route::DropOnGrid); }},
        JourneyCase{"PeekThenDropOnWindow", [](Journey& j) { peekAndClockThenArrive(j, Route::DropOnWindow); }},
        JourneyCase{"PeekThenDesktop", [](Journey& j) { peekAndClockThenArrive(j, Route::Desktop); }},
        JourneyCase{"PeekThenGenerated", [](Journey& j) { peekAndClockThenArrive(j, Route::Generated); }},
        JourneyCase{"ClockMarkOpenTimerOn", clockMarkOpenTimerOn},
        JourneyCase{"RemoveImageThenPrint", removeImageThenPrint},
        JourneyCase{"FilePrintThenCancel", [](Journey& j) { printThenStop(j, false, PrintStop::OptionsSheet); }},
        JourneyCase{"PrintToolThenCancel", [](Journey& j) { printThenStop(j, true, PrintStop::OptionsSheet); }},
        JourneyCase{"FilePrintThenCancelPrintDialog", [](Journey& j) { printThenStop(j, false, PrintStop::PrintDialog); }},
        JourneyCase{"PrintToolThenCancelPrintDialog", [](Journey& j) { printThenStop(j, true, PrintStop::PrintDialog); }},
        JourneyCase{"FilePrintPrinterFails", [](Journey& j) { printThenStop(j, false, PrintStop::PrinterFails); }},
        JourneyCase{"PrintToolPrinterFails", [](Journey& j) { printThenStop(j, true, PrintStop::PrinterFails); }},
        JourneyCase{"TypeThenPrintDialogCancelThenSave", typeThenPrintDialogCancelThenSave},
        JourneyCase{"FilePrintThenPrinted", [](Journey& j) { printThenPrinted(j, false); }},
        JourneyCase{"PrintToolThenPrinted", [](Journey& j) { printThenPrinted(j, true); }},
        JourneyCase{"DontSaveThenOpenCancelled", [](Journey& j) { dontSaveThen(j, AfterDontSave::OpenCancelled); }},
        JourneyCase{"DontSaveThenOpenToolCancelled",
                    [](Journey& j) { dontSaveThen(j, AfterDontSave::OpenToolCancelled); }},
        JourneyCase{"DontSaveThenOpenDamaged", [](Journey& j) { dontSaveThen(j, AfterDontSave::OpenDamaged); }},
        JourneyCase{"DontSaveThenOpened", [](Journey& j) { dontSaveThen(j, AfterDontSave::Opened); }},
        JourneyCase{"DontSaveThenNewClosed", [](Journey& j) { dontSaveThen(j, AfterDontSave::NewClosed); }},
        JourneyCase{"DontSaveThenNewThenOpened", [](Journey& j) { dontSaveThen(j, AfterDontSave::NewThenOpened); }},
        JourneyCase{"DontSaveThenCreated", [](Journey& j) { dontSaveThen(j, AfterDontSave::Created); }},
        JourneyCase{"DontSaveThenNewThenSavedThenClosed",
                    [](Journey& j) { dontSaveThen(j, AfterDontSave::NewThenSavedThenClosed); }},
        JourneyCase{"DontSaveThenNewThenOpenCancelledThenCreated",
                    [](Journey& j) { dontSaveThen(j, AfterDontSave::NewThenOpenCancelledThenCreated); }},
        JourneyCase{"TypeThenDropSave", [](Journey& j) { typeThenDrop(j, DropAnswer::Save); }},
        JourneyCase{"TypeThenDropSaveCancelled", [](Journey& j) { typeThenDrop(j, DropAnswer::SaveCancelled); }},
        JourneyCase{"TypeThenDropDontSave", [](Journey& j) { typeThenDrop(j, DropAnswer::DontSave); }},
        JourneyCase{"TypeThenDropCancel", [](Journey& j) { typeThenDrop(j, DropAnswer::Cancel); }},
        JourneyCase{"TypeThenDropWrongKind", [](Journey& j) { typeThenDrop(j, DropAnswer::WrongKind); }},
        JourneyCase{"TypeThenDropDamaged", [](Journey& j) { typeThenDrop(j, DropAnswer::Damaged); }},
        JourneyCase{"FileOpenLockedFile", [](Journey& j) { typeThenUnreadable(j, Route::FileOpen, Locked::File); }},
        JourneyCase{"OpenToolLockedFolder",
                    [](Journey& j) { typeThenUnreadable(j, Route::OpenTool, Locked::Folder); }},
        JourneyCase{"DropOnGridLockedFile",
                    [](Journey& j) { typeThenUnreadable(j, Route::DropOnGrid, Locked::File); }},
        JourneyCase{"DropOnWindowLockedFolder",
                    [](Journey& j) { typeThenUnreadable(j, Route::DropOnWindow, Locked::Folder); }},
        JourneyCase{"DesktopLockedFile", [](Journey& j) { typeThenUnreadable(j, Route::Desktop, Locked::File); }},
        JourneyCase{"DesktopLockedFolder", [](Journey& j) { typeThenUnreadable(j, Route::Desktop, Locked::Folder); }},
        JourneyCase{"KeysWithNoPuzzle", [](Journey& j) { withNoPuzzle(j, NoPuzzleAction::Keys); }},
        JourneyCase{"ClearAllWithNoPuzzle", [](Journey& j) { withNoPuzzle(j, NoPuzzleAction::ClearAll); }},
        JourneyCase{"ClearWordWithNoPuzzle", [](Journey& j) { withNoPuzzle(j, NoPuzzleAction::ClearWord); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
