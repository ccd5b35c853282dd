#pragma once
// Marking the player's answers and the texts built from the result: the score of the
// results window, the review clues of the printed report and the results e-mail.
// Window-free: the results window (printing/ui/ReportWnd) stops the clock, then calls
// markPuzzle() and shows what it returns.

#include "model/Globals.h"
#include "model/PlayerWndData.h"

#include <QString>
#include <QStringList>
#include <QUrl>

// The recipient of the results e-mail, fixed at build time.
#ifndef ZZP_RESULTS_RECIPIENT
#define ZZP_RESULTS_RECIPIENT "results@example.org"
#endif

struct MarkResult {
    qint64 percent = 0;      // words answered correctly, in whole percent (0..100)
    qint64 correct = 0;      // placed words answered correctly
    qint64 incorrect = 0;    // placed words answered wrongly or not at all
    qint64 adjust = 0;       // the percentage less 5 % of it per peek, never below 0
    qint64 icnt = 0;         // number of review clues
    // Elements 0..totalwords; 1..icnt hold the review clues in word order, the rest "".
    QStringList reviewclues;
};

// The review clue of placed word i: its clue, " (", its answer's length, ")".
QString reviewClue(const Globals& g, int word);

// The percentage of `correct` out of `total` words, truncated (0 when there are no
// words), and that percentage adjusted for `peeks`.
qint64 percentCorrect(qint64 correct, qint64 total);
qint64 adjustedScore(qint64 percent, qint64 peeks);

// Marks the puzzle: rebuilds every per-word entry from the grid, erases every player
// letter that differs from its solution letter (ignoring case), then compares each
// placed word's entry with its answer (ignoring case). Changes Globals::pletter and
// the entries; leaves the unsaved-changes flag, the clock and everything else alone.
MarkResult markPuzzle(Globals& g, PlayerWndData& w);

// "jane SMITH" -> "Jane Smith": the first letter of every word upper case, the others
// lower case. Words are separated by white space, which is kept as typed.
QString titleCase(const QString& text);

// The results e-mail.
struct MailResults {
    QString playername;
    QString currentfile;
    qint64 totalwords = 0;
    qint64 correct = 0;
    qint64 percent = 0;
    qint64 adjust = 0;
    qint64 peeks = 0;
    QString gtime;
};

QString resultsMailSubject(const MailResults& r);
// The body lines, each ending in a carriage return; the time line only with a time.
QString resultsMailBody(const MailResults& r);
// "mailto:" + recipient + "?subject=" + subject + "&body=" + body, the subject and body
// percent-encoded (UTF-8) so that the mail program receives them unchanged; the body's
// line ends become CR LF ("%0D%0A").
QUrl resultsMailUrl(const MailResults& r, const QString& recipient = QStringLiteral(ZZP_RESULTS_RECIPIENT));
