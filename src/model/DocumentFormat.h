#pragma once
// The puzzle document: reading its bytes into a puzzle state with full validation, and
// writing a player document from one. No windows, no dialogs, no files here (except
// the atomic save helper): the routines of model/PlayerDocuments.h drive these.
//
// A document is UTF-8 text, one value per line (LF, CR LF or CR; a leading byte-order
// mark is skipped), with an optional JPEG picture after the marker "*BMP*" at the end.
// Line 1 is the layout marker: 6 (written and read) or 5 (read only).

#include "model/Globals.h"
#include "model/PlayerWndData.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace docformat {

// The player's entries, one per placed word (slot 0 unused).
using PlayerEntries = decltype(PlayerWndData::playwords);

// Whether the entries block (player documents, marker 6) is read.
enum class EntriesBlock {
    Skip,        // creator documents
    Read,        // ".zdptext" player documents
    ReadOrSkip,  // read it; when the document does not fit that way, read it again without
};

enum class ReadOutcome {
    Ok,             // the whole document is good
    RefusedMarker,  // first line a number other than 5 and 6: an older version
    KindRefused,    // puzzle kind above 11
    Corrupt,        // no marker, a value out of range, not a number, the document ends early
};

struct ReadResult {
    ReadOutcome outcome = ReadOutcome::Corrupt;
    int marker = 0;            // 5 or 6 once the first line was accepted
    bool entriesRead = false;  // the entries block was read
    QString problem;           // what was wrong, for tests and diagnostics (no values)
};

// Upper limits of a document that this program reads and writes.
inline constexpr int kMaxDocumentBytes = 64 * 1024 * 1024;
// Memory the JPEG reader may allocate for one picture, in megabytes.
inline constexpr int kPictureAllocationLimitMB = 64;

// The layout marker on the first line: 5 or 6, 0 for any other number (a document of an
// older version), or kNoMarker when the first line is no number at all. A file whose
// first line is no number (an empty file, a picture, a failed copy or download) is no
// puzzle document of any version: it is damaged.
inline constexpr int kNoMarker = -1;
int readMarker(const QByteArray& bytes);

// Creator documents: names ending ".zdqtext", ".zd6", ".zd5" or ".zdq" (any case).
bool isCreatorName(const QString& fileName);
// The one entries rule for every reading path: creator names skip the entries block,
// ".zdptext" names read it, every other name (".zdp", names accepted by their kind)
// reads it and falls back to reading without it.
EntriesBlock entriesBlockForName(const QString& fileName);

// Reads a document into `state` and `entries`. The caller passes copies (a fresh state);
// whatever the outcome, they may have been partly written. On success the state also
// has wcnt = totalwords + ucnt and wordlisttype = 1, and words/clues 1..200 hold only
// what the document gave.
ReadResult readDocument(const QByteArray& bytes, EntriesBlock entriesBlock, Globals& state,
                        PlayerEntries& entries);

// Copies everything a document carries (grid, letters, mask, words, clues, texts,
// password, picture and zone, counts, document name and folder) from a successfully read
// fresh state into the live one.
void commitDocument(Globals& live, const Globals& fresh);

// Writes the player document (marker 6, entries block, LF line ends) of `state`.
// A CR or LF inside a text value is written as a blank. The picture line is "11" or
// "12" only when there is a picture to write, else "0". Fails, writing nothing, when a
// count is beyond the limits or the picture cannot be coded.
bool writeDocument(const Globals& state, const PlayerEntries& entries, QByteArray& out,
                   QString* problem = nullptr);

// Replaces the file at `path` with `bytes` atomically (write aside, then rename): on
// any failure the old file is left as it was.
bool saveDocumentFile(const QString& path, const QByteArray& bytes, QString* problem = nullptr);

// JPEG coding of the picture tail. decodePicture gives a null image for data that is no
// readable JPEG or too large; encodePicture codes at quality 100 (empty on failure).
QImage decodePicture(const QByteArray& jpeg);
QByteArray encodePicture(const QImage& picture);

}  // namespace docformat
