// The answer a dictionary word gives in the grid: A-Z and 1-9 only.
#include "generator/Answers.h"

#include <gtest/gtest.h>

namespace {

TEST(Answers, WordsFoldToLettersAPupilCanType)
{
    struct Case {
        const char* word;  // UTF-8
        const char* answer;
    };
    const Case cases[] = {
        {"CAT", "CAT"},
        {"cat", "CAT"},
        {"\xc3\x89L\xc3\x88VE", "ELEVE"},                          // ÉLÈVE
        {"FOR\xc3\x8AT", "FORET"},                                 // FORÊT
        {"FRAN\xc3\x87" "AIS", "FRANCAIS"},                         // FRANÇAIS
        {"NA\xc3\x8FVE", "NAIVE"},                                 // NAÏVE
        {"C\xc5\x92UR", "COEUR"},                                  // CŒUR
        {"c\xc5\x93ur", "COEUR"},                                  // cœur
        {"\xc3\x86SOP", "AESOP"},                                  // ÆSOP
        {"stra\xc3\x9f" "e", "STRASSE"},                            // straße
        {"STRA\xe1\xba\x9e" "E", "STRASSE"},                        // STRAẞE
        {"\xc3\x85NGSTR\xc3\x96M", "ANGSTROM"},                    // ÅNGSTRÖM
        {"\xc3\x98RESUND", "ORESUND"},                             // ØRESUND
        {"\xc5\x81\xc3\x93" "D\xc5\xb9", "LODZ"},                   // ŁÓDŹ
        {"\xc4\x90" "AKOVO", "DAKOVO"},                             // ĐAKOVO
        {"\xc3\x91" "AND\xc3\x9a", "NANDU"},                        // ÑANDÚ
        {"E\xcc\x81T\xc3\x89", "ETE"},                             // E + combining acute, then É
        {"ICE CREAM", "ICECREAM"},
        {"ICE\xc2\xa0" "CREAM", "ICECREAM"},                        // no-break space
        {"PORTE-MONNAIE", "PORTEMONNAIE"},
        {"l'\xc3\xa9t\xc3\xa9", "LETE"},                            // l'été
        {"aujourd\xe2\x80\x99hui", "AUJOURDHUI"},                   // typographic apostrophe
        {"B52", "B52"},
        {"R2-D2", "R2D2"},
        // Nothing a pupil could type in every cell: no answer.
        {"", ""},
        {"   ", ""},
        {"-'-", ""},
        {"100", ""},                                               // 0 has no key
        {"C++", ""},
        {"A.B.", ""},
        {"TIME: NOW", ""},
        {"\xe6\x97\xa5\xe6\x9c\xac", ""},                          // 日本
        {"\xce\x91\xce\x98\xce\x97\xce\x9d\xce\x91", ""},         // ΑΘΗΝΑ
        {"\xce\x86", ""},                                          // Ά: a Greek letter with its accent
        {"\xcc\x81" "A", ""},                                      // a mark with no letter before it
        {"\xc3\x9eORN", ""},                                       // Þ is a letter of its own
    };
    for (const Case& c : cases) {
        const QString word = QString::fromUtf8(c.word);
        EXPECT_EQ(generator::foldAnswer(word), QString::fromUtf8(c.answer)) << c.word;
        // An answer is its own answer.
        const QString answer = generator::foldAnswer(word);
        if (!answer.isEmpty()) {
            EXPECT_EQ(generator::foldAnswer(answer), answer) << c.word;
        }
    }
}

}  // namespace
