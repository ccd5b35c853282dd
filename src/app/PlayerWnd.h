#pragma once
// The main window: the puzzle grid in its frame on a rounded panel, the Across and
// Down clue lists with their headings, the current-clue line, the peek counter, the
// toolbar, the menu bar and three timers. One instance lives for the whole run
// (PlayerWnd::instance()).
//
// The class is shared by several parts of the program. Each section below says where
// its methods are defined:
//   src/app/PlayerWnd.cpp          form, controls, window events, drops, hooks
//   src/app/PlayerWndMenus.cpp     menu bar, menu states, File and Help commands
//   src/app/PlayerWndTools.cpp     toolbar and its tools, the unsaved-changes prompt
//   src/app/PlayerWndLinks.cpp     calls into the document and grid-view code
//   src/printing/ui/PlayerWndResults.cpp  the results window's opener
//   src/generator/ui/PlayerWndAutoCreate.cpp  the auto-create window's opener
//   src/solving/ui/PlayerWndSolving.cpp  clue lists, peeks, clock, letter case, speech
//   src/printing/ui/PlayerWndPrinting.cpp  print options sheet, printed crossword, print routines
// Geometry is in the form's units: the content area below the menu bar and toolbar
// is designed at 800 x 600 and every control is placed in its coordinates.

#include "model/PlayerWindow.h"
#include "solving/Solving.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class ClueListBox;  // solving/ui/ClueListBox.h
class Graphics;     // printing/Graphics.h
class Page;         // printing/Page.h
class Printer;      // printing/Printer.h
class QLabel;
class QMimeData;
class QPushButton;
class QTimer;
class Resizer;
class Toolbar2;
class PlayerMenuBar;

namespace ui {
class RoundRectPanel;
class GridFrame;
class GridCanvas;
}  // namespace ui

class PlayerWnd : public QMainWindow, public PlayerWindow, public SolvingWindow {
    Q_OBJECT

public:
    // ---- The one instance ------------------------------------------------------
    // Builds the form, runs the controls' Open handlers and Event_Open.
    explicit PlayerWnd(QWidget* parent = nullptr);
    ~PlayerWnd() override;
    // The main window, created on first use.
    static PlayerWnd* instance();
    // The main window when one exists, else nullptr.
    static PlayerWnd* existing();

    // Design of the form.
    static constexpr int kDesignWidth = 800;
    static constexpr int kDesignHeight = 600;
    static constexpr int kMinWidth = 900;
    static constexpr int kMinHeight = 600;
    static constexpr int kMaxWidth = 3200;
    static constexpr int kMaxHeight = 1800;
    static QString designTitle() { return QStringLiteral("Zuzedavev Zandor V7 Player"); }

    // ---- Controls (accessors named as the controls) -----------------------------
    ui::RoundRectPanel* RoundRectangle1() const { return roundRectangle1_; }
    QLabel* DownST() const { return downST_; }
    QLabel* AcrossST() const { return acrossST_; }
    ClueListBox* AcrossLBox() const { return acrossLBox_; }
    ui::GridFrame* Canvas2() const { return canvas2_; }
    ui::GridCanvas* Canvas1() const { return canvas1_; }
    ClueListBox* DownLBox() const { return downLBox_; }
    QTimer* Timer1() const { return timer1_; }   // race clock, 1000 ms repeating
    QTimer* Timer2() const { return timer2_; }   // end of a peek, 4000 ms once
    Toolbar2* Toolbar21() const { return toolbar21_; }
    QLabel* StaticText2() const { return staticText2_; }
    QPushButton* PushButton1() const { return pushButton1_; }
    QTimer* Timer3() const { return timer3_; }
    QLabel* HintcntLabel() const { return hintcntLabel_; }
    QLabel* Hintcnt1() const { return hintcnt1_; }  // the peek counter
    QPushButton* PushButton2() const { return pushButton2_; }
    QPushButton* PushButton3() const { return pushButton3_; }
    QLabel* CurrentClueEF() const { return currentClueEF_; }
    QPushButton* ShowAnswersBtn() const { return showAnswersBtn_; }
    // The content area that holds the controls (the "window" of the form).
    QWidget* content() const { return content_; }

    // ---- Window properties ---------------------------------------------------------
    // (The solving cursor, the per-word entries and the cell geometry are in
    // PlayerWndData.)
    int oldplaypick = 0;
    int myID = 0;                    // id with the resizer
    bool bIHaveBeenInited = false;   // registered with the resizer
    int inn = 0;
    int hmax = 0;
    bool resized = false;
    bool oldpuzzle = false;
    bool nographicselected = false;
    QStringList acrossClues;
    QStringList DownClues = QStringList(101, QString());

    // ---- Size and place (app/PlayerWnd.cpp) -------------------------------------------
    // Width and height of the content area; the window's own size adds the menu bar
    // and the toolbar.
    QSize contentSize() const;
    void setContentSize(int width, int height);
    void setContentWidth(int width);
    void setContentHeight(int height);
    // Places the window from the window-bounds file, or by default.
    void initwindow();
    // Writes the window-bounds file from this window (Globals.SaveWin).
    void SaveWin();

    // ---- Window events (app/PlayerWnd.cpp) ----------------------------------------
    void Event_Open();
    void Event_Paint();
    void Event_Activate();
    void Event_Resizing();
    void Event_Resized();
    void Event_Close();
    // True keeps the window open.
    bool Event_CancelClose();
    void AcrossST_Open();
    void Canvas2_Open();

    // ---- Documents from the desktop (app/PlayerWnd.cpp) ----------------------------------
    void Event_DropObject(const QMimeData* item);
    void Canvas2_DropObject(const QMimeData* item);
    // Opens an accepted document: reset, read; a refused or unreadable document
    // changes nothing.
    void openDocumentFromDesktop(const QString& file);

    // ---- Menu bar (app/PlayerWndMenus.cpp) ------------------------------------------------
    PlayerMenuBar* menuBarInstance() const { return menuBar_; }
    // The menu entry named `name` (items, submenu parents), nullptr when none.
    QAction* menuItem(const QString& name) const;
    QAction* FileOpen() const;
    QAction* FileSave() const;
    QAction* FileSaveAs() const;
    QAction* FilePageSetUp() const;
    QAction* FilePrint() const;
    QAction* FileQuit() const;
    QAction* OptionsShowFirstLetter() const;
    QAction* OptionsShowVowels() const;
    QAction* OptionsLettercase() const;
    QAction* LettercaseUppercase() const;
    QAction* LettercaseLowercase() const;
    QAction* OptionsSpeakClues() const;
    QAction* SpeakCluesOff() const;
    QAction* SpeakCluesOn() const;
    QAction* HelpPuzzleDownloads() const;
    QAction* HelpWebSite() const;
    QAction* AppleAbout() const;
    void AddMenuHandlers();
    void Event_EnableMenuItems();
    // File and Help commands; true when handled.
    bool _FileOpen_Action();
    bool _FileSave_Action();
    bool _FileSaveAs_Action();
    bool _FilePageSetUp_Action();
    bool _FilePrint_Action();
    bool _FileQuit_Action();
    bool _HelpPuzzleDownloads_Action();
    bool _HelpWebSite_Action();
    bool _AppleAbout_Action();

    // ---- Toolbar and the unsaved-changes prompt (app/PlayerWndTools.cpp) ---------------
    void Toolbar21_Action(QAction* item);
    // Runs `action` unless the user cancels the unsaved-changes prompt or the save
    // fails. Returns what happened.
    enum class PromptOutcome { Proceed, Stopped, SavedMeanwhile };
    // Don't Save counts the puzzle as saved only for the action it let through: what it
    // let go is the puzzle loaded then and the documents saved by then.
    struct ChangesLetGo {
        quint64 puzzle = 0;
        quint64 saves = 0;
    };
    // The prompt; a Don't Save answer is recorded in `letGo` for the action to end.
    PromptOutcome askToSaveChanges(std::optional<ChangesLetGo>* letGo = nullptr);
    // The prompt of the New tool and of the auto-create window's Create: a Don't Save
    // answer lasts until the auto-create window closes.
    PromptOutcome askToSaveChangesForNew();
    // Ends the action a Don't Save answer let through: with the same puzzle still loaded
    // and nothing saved since, its changes are unsaved again.
    static void endPromptedAction(std::optional<ChangesLetGo>& letGo);
    // The auto-create window has closed, whether or not it made a puzzle.
    void promptedActionEnded();
    // File > Open and the Open tool: the prompt, then the open dialog.
    void openAfterPrompt();
    // A document dropped on the window: one that will be opened asks the prompt first;
    // one that will be refused asks nothing and changes nothing.
    void openDroppedDocument(const QString& file);
    // The confirmation sheet; true when the user did not confirm with "&Ok".
    bool AreYouSure(const QString& message, const QString& explanation);
    // The no-puzzle message of Mark and the clock tools.
    void noPuzzleMessage();

    // ---- PlayerWindow hooks (app/PlayerWnd.cpp, grid view in PlayerWndLinks.cpp) --------
    void setWindowTitleText(const QString& title) override;
    int windowWidth() const override;
    int windowHeight() const override;
    void drawgrid() override;
    void drawgrid1() override;
    void SetGraphicLocation() override;
    void invalidateCanvas() override;
    void refreshCanvas() override;
    void showclues() override;            // solving
    void deleteAllClueRows() override;    // solving
    void stopPeekTimer() override;
    void stopRaceClock() override;        // solving
    void setCurrentClueText(const QString& text) override;
    void setLabelTextSize(double size) override;
    void setPeekCounterText(const QString& text) override;
    void enableFileMenuItems() override;
    void showSaveNotice() override;

    // ---- Documents (app/PlayerWndLinks.cpp: thin calls into src/model) ---------------
    void LoadFW();
    void LoadFW1(const QString& file);
    void init();
    void newfw();

    // ---- Printing, results and auto-create (printing/ui, generator/ui) --------------------
    // Shows the print options sheet and returns when it has closed; the result is
    // in Globals::ButtonPressed ("Cancel" when cancelled).
    virtual void openPrintOptions();
    // Prints the puzzle through the print dialog; false when nothing went to the
    // printer (the dialog cancelled, or the printer could not start the job).
    virtual bool PrintGPage();
    // File > Print and the Print tool: the puzzle kind 1, the given title (nullptr keeps
    // the puzzle's own) and instructions, the print options sheet, and the print after
    // OK. A print that ends before the page goes to the printer puts back the title and
    // the instructions the puzzle had before.
    void printPuzzle(const QString* title, const QString& instructions);
    // The printed crossword's and the results report's drawing calls
    // (printing/ui/PlayerWndPrinting.cpp).
    void drawpgrid(Graphics& g, int x, int y);
    void Drawcrossword(Graphics& g, int x, int y);
    void printcrossclues21(Page& page, Printer* printer);
    void WordlistPuzzle1(Page& page, Printer* printer);
    void Printborder2(Graphics& g, int pageNumber);
    // Shows the results window (ReportWnd) and returns at once
    // (printing/ui/PlayerWndResults.cpp).
    virtual void openResultsWindow();
    // Shows the auto-create window (AutoDictWnd) and returns at once.
    virtual void openAutoCreateWindow();

    // ---- Solving (solving/ui/PlayerWndSolving.cpp) -------------------------------------
    // Connects the clue lists' events to their handlers; called once the controls exist.
    void connectClueListHandlers();
    void pcluenum();
    void Timer1_Action();
    void Timer2_Action();
    // The Timer On and Timer Off tools after their confirmation.
    void raceClockOn();
    void raceClockOff();
    bool _OptionsShowFirstLetter_Action();
    bool _OptionsShowVowels_Action();
    bool _OptionsLettercase_Action();
    bool _OptionsSpeakClues_Action();
    bool _LettercaseUppercase_Action();
    bool _LettercaseLowercase_Action();
    bool _SpeakCluesOff_Action();
    bool _SpeakCluesOn_Action();
    // The per-word entries rebuilt from the grid before marking.
    void checkPplaywords();
    // The clue lists' events.
    void AcrossLBox_Change();
    void DownLBox_Change();
    bool AcrossLBox_KeyDown(const QString& key);
    bool DownLBox_KeyDown(const QString& key);
    void AcrossLBox_DoubleClick();
    void DownLBox_DoubleClick();
    void AcrossLBox_LostFocus();
    void DownLBox_LostFocus();
    void AcrossLBox_GotFocus();
    void DownLBox_GotFocus();
    // SolvingWindow hooks.
    void setClueRows(ClueList list, const QList<ClueRow>& rows) override;
    int selectedClueRow(ClueList list) const override;
    int clueRowsShown(ClueList list) const override;
    void selectClueRow(ClueList list, int position) override;
    void focusClueList(ClueList list) override;
    void startPeekTimer() override;
    void setClockTimerEnabled(bool on) override;
    void invalidateWindow() override;
    // After a redraw of the window: the selected clue's first-cell highlight again.
    void restoreSelectionHighlight();
    // The solving logic over this window's state; the list box of a clue list.
    Solver solving();
    ClueListBox* clueListBox(ClueList list) const;
    // (Part of the shell, defined in app/PlayerWndMenus.cpp.)
    bool _OptionsShowAnswers_Action();

    // ---- Test seams --------------------------------------------------------------------
    // Asks the application to quit; tests replace it.
    std::function<void()> quitRequest;
    // Shows the page-setup dialog for a setup string; true when confirmed. Tests
    // replace it.
    std::function<bool(QString& setup)> pageSetupDialog;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void buildToolbar();
    ClueListBox* createClueList(const QString& name, const QRect& geometry);
    QLabel* createLabel(const QString& name, const QRect& geometry, const QString& text,
                        Qt::Alignment alignment);
    QPushButton* createHiddenButton(const QString& name, const QRect& geometry, const QString& text);
    void scheduleRender();
    void renderGrid();
    void applyTheme();
    int chromeHeight() const;

    QWidget* content_ = nullptr;
    PlayerMenuBar* menuBar_ = nullptr;
    ui::RoundRectPanel* roundRectangle1_ = nullptr;
    QLabel* downST_ = nullptr;
    QLabel* acrossST_ = nullptr;
    ClueListBox* acrossLBox_ = nullptr;
    ui::GridFrame* canvas2_ = nullptr;
    ui::GridCanvas* canvas1_ = nullptr;
    ClueListBox* downLBox_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    Toolbar2* toolbar21_ = nullptr;
    QLabel* staticText2_ = nullptr;
    QPushButton* pushButton1_ = nullptr;
    QTimer* timer3_ = nullptr;
    QLabel* hintcntLabel_ = nullptr;
    QLabel* hintcnt1_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
    QPushButton* pushButton3_ = nullptr;
    QLabel* currentClueEF_ = nullptr;
    QPushButton* showAnswersBtn_ = nullptr;
    std::unique_ptr<Resizer> resizer_;
    bool renderPending_ = false;
    bool dark_ = false;
    // What a Don't Save before New let go, until the auto-create window closes.
    std::optional<ChangesLetGo> newLetGo_;
};
