/*
 * Builds a test double that stands in for both window interfaces around one Solver, plus a helper
 * that writes a word list straight into Globals. Tests call placeWords, then drive the solver
 * through click, type and the solver's own methods. The fake hands list selection and focus
 * changes back to the solver, as a list widget would. It also counts draws and invalidations, so
 * tests can check how often the solver redraws. drawgrid fixes every cell corner, so tests can
 * probe pixels of Buffpicture at known places.
 */
#pragma once
// A main window without widgets for the solving tests: two clue lists as plain row
// tables whose selection changes run the solver's change handler, a grid drawing
// that lays the cells out at fixed corners, and a record of every hook called.

#include "model/Globals.h"
#include "model/PlayerWindow.h"
#include "solving/Solving.h"

#include <QImage>
#include <QStringList>

#include <vector>

// x and y are the 1-based start cell. dir is kAcross or kDown; with any other value neither offset
// applies, so every letter lands on the start cell and the last one stays there (dir 3 with "AB"
// at (1,1) leaves "B").
struct PlacedWord {
    int x, y, dir;
    const char* answer;
    const char* clue;
};

// Fills g with a grid and its placed words; solution letters follow the answers.
inline void placeWords(Globals& g, int xzone, int yzone, const std::vector<PlacedWord>& words)
{
    g.xzone = xzone;
    g.yzone = yzone;
    // Every letter cell is cleared first, so a second call with a smaller puzzle leaves no old
    // letters. The word tables above the new count keep their old entries; only totalwords bounds
    // them.
    for (auto& col : g.letter) col.fill(QString());
    g.totalwords = int(words.size());
    for (int i = 0; i < int(words.size()); ++i) {
        const PlacedWord& w = words[i];
        // Words are stored from index 1, so words[0] becomes word 1 and slot 0 of each table is
        // left untouched.
        const int n = i + 1;
        g.listx[n] = w.x;
        g.listy[n] = w.y;
        g.listd[n] = w.dir;
        g.list[n] = QString::fromUtf8(w.answer);
        g.clist[n] = QString::fromUtf8(w.clue);
        for (int k = 0; k < g.list[n].size(); ++k) {
            // The k-th letter steps along the word's direction; for example, CRANE across from
            // (1,1) puts its letter at k = 2, "A", in (3,1).
            const int x = w.dir == kAcross ? w.x + k : w.x;
            const int y = w.dir == kDown ? w.y + k : w.y;
            // Letters that fall past kMaxX or kMaxY are dropped, so an answer running off the grid
            // cannot write outside the letter array.
            if (x >= 1 && x <= limits::kMaxX && y >= 1 && y <= limits::kMaxY) g.letter[x][y] = g.list[n].mid(k, 1);
        }
    }
}

// Implements both window interfaces on one object, so the solver's drawing hooks and list hooks
// all land in the recording fields below.
class FakeWindow final : public PlayerWindow, public SolvingWindow {
public:
    // With kOrigin 10 and kCell 20, a cell's corner is at kOrigin + (index - 1) * kCell on each
    // axis.
    static constexpr int kCell = 20;  // cell size of the fake drawing
    static constexpr int kOrigin = 10;

    explicit FakeWindow(Globals& g) : g(g), solver(g, *this, *this) {}

    Globals& g;
    Solver solver;

    // Recorded hooks
    int draws = 0;
    // Holds playpick as it was at each drawgrid call, so tests can see which current word every
    // redraw saw.
    std::vector<int> playpickAtDraw;
    int canvasInvalidations = 0;
    int windowInvalidations = 0;
    QString title;
    QString currentClue;
    QString peekCounter = QStringLiteral("0");
    bool peekTimerOn = false;
    int peekTimerStarts = 0;
    bool clockTimerOn = false;
    // Starts at Down, so the first move of focus to Across runs the lost and got handlers, while a
    // first move to Down does nothing.
    ClueList focused = ClueList::Down;
    int width = 1280;
    int height = 800;

    // The two lists
    QList<ClueRow> rows[2];
    // -1 means no row is selected, which is the value selectedClueRow reports.
    int selected[2] = {-1, -1};

    // Maps Across to 0 and every other value to 1, which indexes rows and selected.
    static int idx(ClueList l) { return l == ClueList::Across ? 0 : 1; }

    // PlayerWindow
    void setWindowTitleText(const QString& t) override { title = t; }
    int windowWidth() const override { return width; }
    int windowHeight() const override { return height; }
    void drawgrid() override
    {
        ++draws;
        playpickAtDraw.push_back(playpick);
        xbox = kCell;
        ybox = kCell;
        // 2 * 10 + 20 * 25 + 1 = 521 by 2 * 10 + 20 * 20 + 1 = 421 pixels: room for 25 columns by
        // 20 rows of cells plus a closing line.
        g.Buffpicture = QImage(kOrigin * 2 + kCell * 25 + 1, kOrigin * 2 + kCell * 20 + 1, QImage::Format_RGB32);
        g.Buffpicture.fill(Qt::white);
        // Cell (3,1), for example, gets its corner at (10 + 2 * 20, 10) = (50, 10).
        for (int x = 1; x <= limits::kMaxX; ++x)
            for (int y = 1; y <= limits::kMaxY; ++y) {
                pgridx[x][y] = kOrigin + (x - 1) * kCell;
                pgridy[x][y] = kOrigin + (y - 1) * kCell;
            }
    }
    void drawgrid1() override { ++draws; }
    void SetGraphicLocation() override {}
    void invalidateCanvas() override { ++canvasInvalidations; }
    void refreshCanvas() override {}
    void showclues() override { solver.showclues(); }
    // Goes through setClueRows, so a selected row is dropped with a change event as it would be on
    // refilling.
    void deleteAllClueRows() override
    {
        setClueRows(ClueList::Across, {});
        setClueRows(ClueList::Down, {});
    }
    void stopPeekTimer() override { peekTimerOn = false; }
    void stopRaceClock() override { solver.stopClock(); }
    void setCurrentClueText(const QString& t) override { currentClue = t; }
    void setLabelTextSize(double) override {}
    void setPeekCounterText(const QString& t) override { peekCounter = t; }
    void enableFileMenuItems() override {}
    void showSaveNotice() override {}

    // SolvingWindow
    void setClueRows(ClueList l, const QList<ClueRow>& r) override
    {
        rows[idx(l)] = r;
        // The change handler runs only if a row had been selected, matching the single -1 report a
        // refill gives in the list box test.
        if (selected[idx(l)] != -1) {
            selected[idx(l)] = -1;
            solver.change(l);
        }
    }
    int selectedClueRow(ClueList l) const override { return selected[idx(l)]; }
    int clueRowsShown(ClueList l) const override { return int(rows[idx(l)].size()); }
    void selectClueRow(ClueList l, int position) override
    {
        // Positions past the end become -1. Reselecting the current position returns early, so
        // solver.change runs once for each real change.
        if (position >= int(rows[idx(l)].size())) position = -1;
        if (selected[idx(l)] == position) return;
        selected[idx(l)] = position;
        solver.change(l);
    }
    void focusClueList(ClueList l) override
    {
        // Focusing the list that already has focus is ignored. Otherwise lostFocus runs for the
        // old list before focused changes, and gotFocus runs after.
        if (focused == l) return;
        solver.lostFocus(focused);
        focused = l;
        solver.gotFocus(l);
    }
    void startPeekTimer() override
    {
        peekTimerOn = true;
        ++peekTimerStarts;
    }
    void setClockTimerEnabled(bool on) override { clockTimerOn = on; }
    void invalidateWindow() override { ++windowInvalidations; }

    // Test helpers
    void click(ClueList l, int position)
    {
        focusClueList(l);
        selectClueRow(l, position);
    }
    void type(ClueList l, const QStringList& keys)
    {
        for (const QString& k : keys) solver.keyDown(l, k);
    }
    // Centre of cell (x, y) in the fake drawing, half a cell in from its corner.
    QPoint cellCentre(int x, int y) const { return {pgridx[x][y] + kCell / 2, pgridy[x][y] + kCell / 2}; }
};
