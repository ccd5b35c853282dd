// The results e-mail: body lines, subject and the encoded mailto: link.
#include "printing/Results.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Shared results used by several tests: 7 of 10 words correct, 70 percent, and an adjusted score
// of 66 after one peek.
MailResults sample()
{
    MailResults r;
    r.playername = QStringLiteral("Jane Smith");
    r.currentfile = QStringLiteral("Solar System.zdptext");
    r.totalwords = 10;
    r.correct = 7;
    r.percent = 70;
    r.adjust = 66;
    r.peeks = 1;
    r.gtime = QStringLiteral("3:07");
    return r;
}

TEST(ResultsMail, BodyLinesEndInCarriageReturns)
{
    MailResults r = sample();
    // Lines are separated by a bare CR (QChar 13), and the body also ends with one.
    const QString cr(QChar(13));
    const QStringList lines = {
        "Zuzedavev Zandor Results for - Jane Smith", "====================================", "",
        "Filename:  Solar System.zdptext", "Correct:  7/10", "Incorrect:  3", "Percentage:  70 %",
        "Adjusted Score:  66 %", "Peeks:  1", "Time:  3:07"};
    EXPECT_EQ(resultsMailBody(r), lines.join(cr) + cr);
    EXPECT_EQ(resultsMailSubject(r), QStringLiteral("Zuzedavev Results for - Jane Smith"));

    // No time and no file name: nine lines, the file line bare, the name empty.
    r.gtime.clear();
    r.currentfile.clear();
    r.playername.clear();
    const QString body = resultsMailBody(r);
    EXPECT_EQ(body.count(cr), 9);
    EXPECT_TRUE(body.startsWith(QStringLiteral("Zuzedavev Zandor Results for - ") + cr));
    EXPECT_TRUE(body.contains(cr + QStringLiteral("Filename:  ") + cr));
    EXPECT_TRUE(body.endsWith(QStringLiteral("Peeks:  1") + cr));
    // Only CR separates lines here; no LF may appear before the text is put into the link.
    EXPECT_FALSE(body.contains(QLatin1Char('\n')));
    EXPECT_EQ(resultsMailSubject(r), QStringLiteral("Zuzedavev Results for - "));
}

TEST(ResultsMail, UrlEncodesEveryReservedCharacterAndBreaksLinesWithCrLf)
{
    MailResults r;
    // The name contains each of & ? # + % / = and space, which must all be percent-encoded in a
    // mailto query, plus a non-ASCII letter that must appear as its UTF-8 bytes.
    r.playername = QString::fromUtf8("A&B? #1 + 50% Zoë/=");
    r.currentfile = QStringLiteral("x");
    r.totalwords = 2;
    r.correct = 1;
    r.percent = 50;
    r.adjust = 50;
    const QUrl url = resultsMailUrl(r, QStringLiteral("teacher@school.example"));

    // The same encoded name appears in both the subject and the body.
    const QByteArray name = "A%26B%3F%20%231%20%2B%2050%25%20Zo%C3%AB%2F%3D";
    // Each body CR appears as %0D%0A. There is no Time line because gtime is empty, and Peeks
    // shows the default 0.
    const QByteArray expected =
        "mailto:teacher@school.example?subject=Zuzedavev%20Results%20for%20-%20" + name +
        "&body=Zuzedavev%20Zandor%20Results%20for%20-%20" + name +
        "%0D%0A%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%0D%0A"
        "%0D%0AFilename%3A%20%20x%0D%0ACorrect%3A%20%201%2F2%0D%0AIncorrect%3A%20%201%0D%0APercentage%3A%20%2050%20%25%0D%0A"
        "Adjusted%20Score%3A%20%2050%20%25%0D%0APeeks%3A%20%200%0D%0A";
    EXPECT_EQ(url.toEncoded(), expected);
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));

    // Decoded, the mail program gets the texts as built, each line ending in CR LF.
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), resultsMailSubject(r));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              resultsMailBody(r).replace(QChar(13), QStringLiteral("\r\n")));
    // Every line break becomes CR LF, with no CR left doubled.
    EXPECT_FALSE(url.toEncoded().contains("%0D%0D")) << "no bare CR";
}

TEST(ResultsMail, DefaultRecipientIsOneAddress)
{
    // With no recipient given, the address comes from ZZP_RESULTS_RECIPIENT. Counting '@' confirms
    // the address is a single one.
    const QUrl url = resultsMailUrl(sample());
    EXPECT_EQ(url.path(), QStringLiteral(ZZP_RESULTS_RECIPIENT));
    EXPECT_EQ(url.path().count(QLatin1Char('@')), 1);
}

}  // namespace
