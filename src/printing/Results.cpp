// Marking and the texts of the results report and the results e-mail.
#include "printing/Results.h"

#include "solving/Solving.h"


#include <algorithm>

QString reviewClue(const Globals& g, int word)
{
    return g.clist[word] + QStringLiteral(" (") + QString::number(g.list[word].size()) + QLatin1Char(')');
}

qint64 percentCorrect(qint64 correct, qint64 total)
{
    // Whole-number arithmetic gives the exact integer part (29 of 100 is 29 %, where a
    // floating-point quotient would give 28.999... and so 28 %).
    if (total <= 0) return 0;
    return correct * 100 / total;
}

qint64 adjustedScore(qint64 percent, qint64 peeks)
{
    const qint64 adjusted = percent * (100 - 5 * peeks) / 100;
    return std::max<qint64>(adjusted, 0);
}

MarkResult markPuzzle(Globals& g, PlayerWndData& w)
{
    const int total = std::clamp(g.totalwords, 0, limits::kMaxWords);
    MarkResult r;
    r.reviewclues = QStringList(total + 1, QString());

    // The entries are taken from the grid as it stands, before any letter is erased.
    checkPplaywords(g, w);

    for (int x = 1; x <= limits::kMaxX; ++x) {
        for (int y = 1; y <= limits::kMaxY; ++y) {
            QString& cell = g.pletter[x][y];
            if (!cell.isEmpty() && cell.compare(g.letter[x][y], Qt::CaseInsensitive) != 0) cell.clear();
        }
    }

    for (int i = 1; i <= total; ++i) {
        const QString entry = i <= limits::kMaxEntries ? w.playwords[i] : QString();
        if (g.list[i].compare(entry, Qt::CaseInsensitive) == 0) {
            ++r.correct;
        } else {
            ++r.icnt;
            r.reviewclues[r.icnt] = reviewClue(g, i);
        }
    }
    r.percent = percentCorrect(r.correct, total);
    r.adjust = adjustedScore(r.percent, g.peeks);
    r.incorrect = total - r.correct;
    return r;
}

QString titleCase(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool wordStart = true;
    for (const QChar c : text) {
        if (c.isSpace()) {
            out += c;
            wordStart = true;
            continue;
        }
        out += wordStart ? c.toUpper() : c.toLower();
        wordStart = false;
    }
    return out;
}

QString resultsMailSubject(const MailResults& r)
{
    return QStringLiteral("Zuzedavev Results for - ") + r.playername;
}

QString resultsMailBody(const MailResults& r)
{
    const QChar cr(13);
    QString body;
    auto line = [&](const QString& text) { body += text + cr; };
    line(QStringLiteral("Zuzedavev Zandor Results for - ") + r.playername);
    line(QString(36, QLatin1Char('=')));
    line(QString());
    line(QStringLiteral("Filename:  ") + r.currentfile);
    line(QStringLiteral("Correct:  ") + QString::number(r.correct) + QLatin1Char('/') + QString::number(r.totalwords));
    line(QStringLiteral("Incorrect:  ") + QString::number(r.totalwords - r.correct));
    line(QStringLiteral("Percentage:  ") + QString::number(r.percent) + QStringLiteral(" %"));
    line(QStringLiteral("Adjusted Score:  ") + QString::number(r.adjust) + QStringLiteral(" %"));
    line(QStringLiteral("Peeks:  ") + QString::number(r.peeks));
    if (!r.gtime.isEmpty()) line(QStringLiteral("Time:  ") + r.gtime);
    return body;
}

QUrl resultsMailUrl(const MailResults& r, const QString& recipient)
{
    // Every character outside the unreserved set is encoded, so "&", "=", "?", "#",
    // "%", "+", line breaks and non-ASCII letters reach the mail program as typed. A
    // mailto body breaks its lines with CR LF (RFC 6068), which mail programs expect.
    QString body = resultsMailBody(r);
    body.replace(QChar(13), QStringLiteral("\r\n"));
    const QByteArray query = QByteArrayLiteral("subject=") + QUrl::toPercentEncoding(resultsMailSubject(r)) +
                             QByteArrayLiteral("&body=") + QUrl::toPercentEncoding(body);
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(recipient);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}
