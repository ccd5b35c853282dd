// The printed results report.
#include "printing/ResultsReport.h"

#include "model/Globals.h"
#include "platform/Fonts.h"
#include "printing/Graphics.h"
#include "printing/Printer.h"
#include "texts/AppTexts.h"

#include <algorithm>
#include <cmath>

namespace resultsreport {

namespace {

// Line height of the current font at `size` points; leaves the size set.
double lineHeightAt(Graphics& g, double size)
{
    g.TextSize = size;
    return g.TextHeight();
}

QString number(qint64 n) { return QString::number(n); }

}  // namespace

// Centres a 520-dot block, with a floor of 40: width 720 gives 40 + 100 = 140, width 520 gives 40,
// and width 400 gives -20, which is raised to 40.
int scoreLeft(double width) { return std::max(40, int(std::trunc(40 + (width - 520) / 2))); }

// For width 720 this is 720 - 140 - 20 = 560, capped at 480. For width 100 it is 100 - 40 - 20 =
// 40. The lower bound of 1 keeps the wrap width positive on very narrow graphics.
int clueWrapWidth(double width) { return std::clamp(int(std::trunc(width)) - scoreLeft(width) - 20, 1, 480); }

void drawFirstPage(Graphics& g, const Globals& globals, const MarkResult& r)
{
    const double W = g.Width();
    g.ForeColor = Qt::black;
    g.TextFont = platform::faceName(platform::FontRole::ResultsReport);

    const QString title = AppTexts::kReport();
    g.TextSize = 32;
    g.Underline = true;
    g.DrawString(title, (W - g.StringWidth(title)) / 2, 43);
    g.Underline = false;

    const QString& name = globals.playername;
    // lineHeightAt leaves the size at 18, so the name's width on the next line is measured at the
    // size it is drawn in.
    const double nameY = 60 + lineHeightAt(g, 18) / 2;
    const double nameWidth = g.StringWidth(name);
    // A name wider than the page less 60 dots is drawn from x 30, limited to that width. Otherwise
    // it is centred.
    if (std::trunc(nameWidth) > W - 60)
        g.DrawString(name, 30, nameY, std::trunc(W - 60));
    else
        g.DrawString(name, std::trunc((W - nameWidth) / 2), nameY);

    const qint64 total = globals.totalwords;
    const QString lines[] = {
        AppTexts::kReportCorrect() + number(r.correct) + QLatin1Char('/') + number(total),
        AppTexts::kReportIncorrect() + number(total - r.correct),
        AppTexts::kReportPercentage() + number(r.percent) + QStringLiteral(" %"),
        AppTexts::kReportAdjusted() + number(r.adjust) + QStringLiteral(" %"),
        AppTexts::kReportPeeks() + number(globals.peeks),
        AppTexts::kReportTime() + globals.gtime,
    };
    const int x = scoreLeft(W);
    // This also sets the 14-point size used for the six score lines, whose tops run 80, 100, …
    // 180.
    const double half = lineHeightAt(g, 14) / 2;
    int top = 80;
    for (const QString& line : lines) {
        g.DrawString(line, x, top + half);
        top += 20;
    }
}

void drawReviewClues(Graphics& g, const MarkResult& r, qint64& pagebottom, const ContinuationHeading& heading)
{
    const int x = scoreLeft(g.Width());
    const int wrap = clueWrapWidth(g.Width());
    g.TextFont = platform::faceName(platform::FontRole::ResultsReport);
    g.TextSize = 14;
    g.ForeColor = Qt::black;
    g.Underline = true;
    g.DrawString(QStringLiteral("Review Clues"), x, 230, 160);
    g.Underline = false;
    g.TextSize = 12;

    int page = 1;
    qint64 y = 250;
    // Bounding by the list size as well as icnt keeps the index inside reviewclues when icnt
    // exceeds its length.
    for (qint64 i = 1; i <= r.icnt && i < r.reviewclues.size(); ++i) {
        const QString& clue = r.reviewclues[i];
        g.DrawString(number(i) + QStringLiteral(". "), x - 20, y);
        g.DrawString(clue, x, y, wrap);
        // Each clue starts 2 dots below the wrapped height of the one before.
        y = qint64(std::trunc(y + g.StringHeight(clue, wrap) + 2));
        // The caller's pagebottom is rewritten on every clue; it lies 20 dots above the sheet's
        // bottom.
        pagebottom = qint64(std::trunc(g.Height() - 20));
        if (pagebottom < y) {
            // A refused sheet (the job was cancelled) ends the report.
            if (!g.NextPage()) return;
            ++page;
            if (heading) heading(g, page);
            // Clues on a continuation sheet resume at 90, below the heading.
            y = 90;
        }
    }
}

void print(Globals& globals, const MarkResult& r, int reporttype, qint64& pagebottom, QObject* parent,
           const ContinuationHeading& heading, const PageSetupDialog& pageSetup)
{
    Printer printer(globals.settings);
    // With no stored setup, a page-setup dialog is offered first. A supplied pageSetup callback
    // edits the setup string, which is then applied; otherwise the backend's own dialog applies
    // its result directly.
    if (globals.settings.isEmpty()) {
        // Asked once per run: a confirmed setup is kept for the next reports.
        QString setup = printer.SetupString();
        const bool confirmed = pageSetup ? pageSetup(setup) : printer.backend().pageSetupDialog(nullptr);
        if (confirmed) {
            if (pageSetup) printer.SetupString(setup);
            globals.settings = printer.SetupString();
        }
    }
    // A cancelled print dialog ends the report with nothing drawn.
    std::unique_ptr<Graphics> g = printer.OpenPrinterDialog(parent);
    if (!g) return;
    drawFirstPage(*g, globals, r);
    // Only report type 2 adds the review clues after the score page.
    if (reporttype == 2) drawReviewClues(*g, r, pagebottom, heading);
    // Releasing the graphics ends the job.
}

}  // namespace resultsreport
