#pragma once
// The answer a dictionary word gives in the grid. A pupil types answers with the letter
// keys A-Z and the digit keys 1-9, one per cell (a typed character is folded the same
// way, so the é key enters E), and a word becomes its answer by:
// - upper case;
// - letters with accents, cedillas, rings, strokes and other marks lose them (É -> E,
//   Ç -> C, Å -> A, Ø -> O, Ł -> L, Đ -> D), and the joined letters are written out
//   (Œ -> OE, Æ -> AE, ß -> SS);
// - blanks, hyphens and apostrophes go ("ICE CREAM" -> ICECREAM, "L'ÉTÉ" -> LETE).
// A word that still holds anything else (another script, a 0, other punctuation) has no
// answer. Clues are not folded: they keep their accents.

#include <QString>

namespace generator {

// The answer of a word: A-Z and 1-9 only, or "" when the word has none.
QString foldAnswer(const QString& word);

}  // namespace generator
