/*
 * Reads and writes the puzzle document, one value per line. Reading goes from LineReader to
 * Parser: the reader cuts lines and hands back the untouched tail for the picture, and Parser::run
 * walks the fixed order of header, grid, mask, word lists, entries, password, zone and picture
 * line. It checks each value and stops at the first fault, recording the problem. readDocument
 * picks the entries rule and, for ReadOrSkip, runs the parser twice from snapshots of the state.
 * writeDocument emits the same order, so a field added on one side must be added on the other.
 */
#include "model/DocumentFormat.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <array>
#include <limits>
#include <memory>

namespace docformat {
namespace {

// Written right after the picture line, with the JPEG bytes following it and no line end, so the
// tail is taken raw rather than as lines.
constexpr QByteArrayView kPictureMarker("*BMP*");

// The one-character texts of ASCII, shared, so that the many single-letter lines of a
// document cost no allocation each.
const std::array<QString, 128>& asciiTexts()
{
    // Built once on first use. Slot 0 stays a null string and is never handed out, since textOf
    // looks up only codes 1 to 127.
    static const std::array<QString, 128> table = [] {
        std::array<QString, 128> t;
        for (int c = 1; c < 128; ++c) t[c] = QString(QChar(c));
        return t;
    }();
    return table;
}

// An empty line gives a null QString. A single byte from 1 to 127 shares the table entry, so "A"
// returns the stored "A". Anything else, including one non-ASCII byte, is decoded as UTF-8.
QString textOf(QByteArrayView line)
{
    if (line.isEmpty()) return QString();
    if (line.size() == 1) {
        unsigned char c = static_cast<unsigned char>(line[0]);
        if (c > 0 && c < 128) return asciiTexts()[c];
    }
    return QString::fromUtf8(line);
}

// A decimal number, with optional blanks around it, an optional sign and an optional
// fraction that is cut off toward zero ("12", " -3 ", "4.0"). Anything else, and a
// value beyond the 32-bit range, is no number.
bool parseNumber(QByteArrayView line, int& value)
{
    // Blanks are trimmed from both ends first, so " -3 " becomes "-3": the sign is taken, v = 3
    // and the value is -3. "4.9" gives 4 and ".5" gives 0, while "-", "." and "1x" fail on digits
    // == 0 or i != n.
    qsizetype i = 0, n = line.size();
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    while (n > i && (line[n - 1] == ' ' || line[n - 1] == '\t')) --n;
    bool negative = false;
    if (i < n && (line[i] == '-' || line[i] == '+')) {
        negative = line[i] == '-';
        ++i;
    }
    qint64 v = 0;
    qsizetype digits = 0;
    while (i < n && line[i] >= '0' && line[i] <= '9') {
        v = v * 10 + (line[i] - '0');
        // Checked after each digit, so v never grows past one step beyond the int range. This also
        // refuses "-2147483648", whose magnitude exceeds the maximum.
        if (v > std::numeric_limits<int>::max()) return false;
        ++i;
        ++digits;
    }
    if (i < n && line[i] == '.') {
        ++i;
        while (i < n && line[i] >= '0' && line[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0 || i != n) return false;
    value = static_cast<int>(negative ? -v : v);
    return true;
}

// Splits the document into lines one by one; the rest after the last line read can be
// taken whole (the picture tail).
class LineReader {
public:
    explicit LineReader(const QByteArray& bytes) : p_(bytes.constData()), end_(p_ + bytes.size())
    {
        // Skipping these bytes keeps the first line a bare number, so the marker still parses.
        if (end_ - p_ >= 3 && static_cast<unsigned char>(p_[0]) == 0xEF &&
            static_cast<unsigned char>(p_[1]) == 0xBB && static_cast<unsigned char>(p_[2]) == 0xBF)
            p_ += 3;
    }

    // False when the document has ended.
    bool next(QByteArrayView& line)
    {
        // A final line end yields no extra empty line: for "a\n" the calls return "a" and then
        // false, while "a\n\n" gives "a", then "", then false.
        if (p_ >= end_) return false;
        const char* start = p_;
        while (p_ < end_ && *p_ != '\n' && *p_ != '\r') ++p_;
        line = QByteArrayView(start, p_ - start);
        if (p_ < end_) {
            // CR LF counts as a single line end, and so does a lone CR or a lone LF.
            if (*p_ == '\r' && p_ + 1 < end_ && p_[1] == '\n') ++p_;
            ++p_;
        }
        return true;
    }

    // Starts just past the last line end consumed, so after the picture line "11\n" it begins at
    // the marker.
    QByteArrayView rest() const { return QByteArrayView(p_, end_ - p_); }

private:
    const char* p_;
    const char* end_;
};

// One pass over the document with a fixed entries rule.
class Parser {
public:
    Parser(const QByteArray& bytes, bool readEntries, Globals& s, PlayerEntries& e)
        : in_(bytes), readEntries_(readEntries), s_(s), e_(e)
    {
    }

    ReadResult run();
    // What follows the picture line is neither the end nor the picture tail.
    bool trailingMismatch = false;

private:
    // Every reading helper returns false only after fail() has recorded why. Callers then return
    // corrupt() at once, so parsing stops at the first fault.
    bool line(QByteArrayView& out, const char* what)
    {
        if (in_.next(out)) return true;
        fail(QStringLiteral("the document ends early, at %1").arg(QLatin1String(what)));
        return false;
    }
    bool text(QString& out, const char* what)
    {
        QByteArrayView l;
        if (!line(l, what)) return false;
        out = textOf(l);
        return true;
    }
    bool number(int& out, const char* what)
    {
        QByteArrayView l;
        if (!line(l, what)) return false;
        if (parseNumber(l, out)) return true;
        fail(QStringLiteral("%1 is not a number").arg(QLatin1String(what)));
        return false;
    }
    bool ranged(int& out, int lo, int hi, const char* what)
    {
        if (!number(out, what)) return false;
        if (out >= lo && out <= hi) return true;
        fail(QStringLiteral("%1 %2 is outside %3..%4").arg(QLatin1String(what)).arg(out).arg(lo).arg(hi));
        return false;
    }
    void fail(const QString& problem)
    {
        // Only the first problem is kept; later calls just keep the outcome Corrupt.
        if (result_.problem.isEmpty()) result_.problem = problem;
        result_.outcome = ReadOutcome::Corrupt;
    }
    // For paths where a helper already called fail(); it adds no problem text.
    ReadResult corrupt() { result_.outcome = ReadOutcome::Corrupt; return result_; }

    LineReader in_;
    bool readEntries_;
    Globals& s_;
    PlayerEntries& e_;
    ReadResult result_;
};

ReadResult Parser::run()
{
    using namespace limits;
    QByteArrayView l;
    int marker = 0;
    // The marker goes through parseNumber too, so " 6" and "6.0" both count as marker 6.
    if (!in_.next(l) || !parseNumber(l, marker)) {
        fail(QStringLiteral("the first line is not a layout marker"));
        return result_;
    }
    // An older marker is its own outcome, not Corrupt, so callers can tell an old document from a
    // damaged one. Nothing in the state has been touched yet.
    if (marker != 5 && marker != 6) {
        result_.outcome = ReadOutcome::RefusedMarker;
        result_.problem = QStringLiteral("the layout marker %1 is of an older version").arg(marker);
        return result_;
    }
    result_.marker = marker;

    // Cleared before any value is read, so slots past what this document gives keep no earlier
    // puzzle's words or clues.
    for (int i = 1; i <= kMaxWords; ++i) {
        s_.words[i] = QString();
        s_.clues[i] = QString();
    }

    int x = 0, y = 0, kind = 0, dir = 0;
    if (!number(x, "the grid width") || !number(y, "the grid height") || !number(kind, "the kind") ||
        !number(dir, "the direction number"))
        return corrupt();
    // Checked before the grid size, so a refused kind is reported even when the size is also bad.
    if (kind > 11) {
        result_.outcome = ReadOutcome::KindRefused;
        result_.problem = QStringLiteral("puzzle kind %1 is not played").arg(kind);
        return result_;
    }
    // The size bounds every array index below. Cells are 1-based, up to kMaxX by kMaxY.
    if (x < 1 || x > kMaxX) {
        fail(QStringLiteral("grid width %1 is outside 1..%2").arg(x).arg(kMaxX));
        return corrupt();
    }
    if (y < 1 || y > kMaxY) {
        fail(QStringLiteral("grid height %1 is outside 1..%2").arg(y).arg(kMaxY));
        return corrupt();
    }
    s_.xzone = x;
    s_.yzone = y;
    s_.worksheet = kind;
    s_.direction = dir;

    int total = 0;
    if (!ranged(total, 0, kMaxWords, "the placed-word count") || !text(s_.author, "the author") ||
        !text(s_.Puzzletitle, "the title") || !text(s_.instructions, "the instructions") ||
        !number(s_.applyshape, "the shape flag"))
        return corrupt();
    s_.totalwords = total;

    // Cells come row by row, each as a letter line followed by a player-letter line, so a 3 x 2
    // grid takes 12 lines here.
    for (int row = 1; row <= y; ++row)
        for (int col = 1; col <= x; ++col)
            if (!text(s_.letter[col][row], "a cell letter") || !text(s_.pletter[col][row], "a player letter"))
                return corrupt();
    // A second pass reads one mask value per cell in the same order. Mask 1 replaces the letter
    // just read with "~".
    for (int row = 1; row <= y; ++row)
        for (int col = 1; col <= x; ++col) {
            int mask = 0;
            if (!ranged(mask, 0, 2, "a shape mask")) return corrupt();
            s_.grid[col][row] = mask;
            if (mask == 1) s_.letter[col][row] = QStringLiteral("~");
        }

    for (int i = 1; i <= total; ++i) {
        int d = 0, sx = 0, sy = 0;
        if (!text(s_.list[i], "a placed word") || !ranged(d, 1, 2, "a word direction") ||
            !number(sx, "a word column") || !number(sy, "a word row") || !text(s_.clist[i], "a clue"))
            return corrupt();
        // The start must lie in the grid before anything is added to it, and the end is
        // summed in 64 bits: neither a far-off start nor a long answer can wrap around.
        const qint64 len = qMax<qsizetype>(1, s_.list[i].size());
        // With a grid 15 wide, an across word "HELLO" at column 12 ends at 12 + 5 - 1 = 16 and is
        // refused, while at column 11 it ends at 15 and fits. The length counts QString units, and
        // an empty word counts as 1.
        const bool startInGrid = sx >= 1 && sx <= x && sy >= 1 && sy <= y;
        if (!startInGrid || (d == kAcross ? sx + len - 1 > x : sy + len - 1 > y)) {
            fail(QStringLiteral("placed word %1 runs off the grid").arg(i));
            return corrupt();
        }
        s_.listd[i] = d;
        s_.listx[i] = sx;
        s_.listy[i] = sy;
        // Marker 5 has no separate clue block, so words come from the placed list in upper case
        // and clues from its clue lines.
        if (result_.marker == 5) {
            s_.words[i] = s_.list[i].toUpper();
            s_.clues[i] = s_.clist[i];
        }
    }

    int w = 0;
    if (!ranged(w, 0, kMaxWords, "the input-word count")) return corrupt();
    // The input words are read for both markers. For marker 5 they overwrite words 1..w as read,
    // without upper-casing.
    for (int i = 1; i <= w; ++i) {
        if (!text(s_.words[i], "an input word")) return corrupt();
        if (result_.marker == 6) s_.words[i] = s_.words[i].toUpper();
    }
    // Only marker 6 carries a clue block: one clue per input word, after all the words.
    if (result_.marker == 6)
        for (int i = 1; i <= w; ++i)
            if (!text(s_.clues[i], "an input clue")) return corrupt();

    int u = 0;
    if (!ranged(u, 0, kMaxWords, "the unplaced-word count")) return corrupt();
    // The sum becomes wcnt at the end, and writeDocument refuses a wcnt beyond kMaxWords, so a
    // document accepted here can be written back.
    if (total + u > kMaxWords) {
        fail(QStringLiteral("%1 placed and %2 unplaced words exceed %3").arg(total).arg(u).arg(kMaxWords));
        return corrupt();
    }
    s_.ucnt = u;
    for (int i = 1; i <= u; ++i)
        if (!text(s_.ulist[i], "an unplaced word")) return corrupt();

    // Entries exist only in marker 6 documents, exactly w of them, one per input word. With
    // readEntries_ false the block is taken as absent, and the next line is read as the password.
    if (result_.marker == 6 && readEntries_) {
        if (w > kMaxEntries) {
            fail(QStringLiteral("%1 entries exceed %2").arg(w).arg(kMaxEntries));
            return corrupt();
        }
        for (int i = 1; i <= w; ++i)
            if (!text(e_[i], "a player entry")) return corrupt();
        result_.entriesRead = true;
    }

    QByteArrayView pictureLine;
    if (!text(s_.Playerpassword, "the password") || !ranged(s_.gposition, 0, 6, "the picture zone") ||
        !line(pictureLine, "the picture line"))
        return corrupt();

    s_.newbmp = 0;
    s_.stretch = false;
    // Compared byte for byte: only the exact texts "11" and "12" announce a picture, and any other
    // line, such as "0", means none.
    if (pictureLine == "11") {
        s_.newbmp = 1;
    } else if (pictureLine == "12") {
        s_.newbmp = 1;
        s_.stretch = true;
    }

    QByteArrayView rest = in_.rest();
    // The picture fields are reset first, so a document without a picture never keeps the previous
    // one.
    s_.Clipart = QImage();
    s_.ClipartJpeg.clear();
    s_.ClipartJpegKey = 0;
    if (s_.newbmp == 1) {
        // The tail should start with the marker. Bytes before it are passed over when decoding but
        // flagged, and readDocument uses the flag to judge whether a reading fits.
        trailingMismatch = !rest.startsWith(kPictureMarker);
        const qsizetype at = rest.indexOf(kPictureMarker);
        if (at >= 0) {
            QByteArray jpeg = rest.sliced(at + kPictureMarker.size()).toByteArray();
            s_.Clipart = decodePicture(jpeg);
            if (!s_.Clipart.isNull()) {
                // Keeping the original JPEG bytes with the image's cache key lets writeDocument
                // reuse them while the image is unchanged, instead of coding it again.
                s_.ClipartJpeg = jpeg;
                s_.ClipartJpegKey = s_.Clipart.cacheKey();
            }
        }
        if (s_.Clipart.isNull()) {  // a missing or unreadable picture is no picture
            s_.newbmp = 0;
            s_.stretch = false;
        }
    } else {
        // Without a picture only line-end bytes may follow; any other byte means the reading does
        // not fit exactly.
        for (char c : rest)
            if (c != '\r' && c != '\n') {
                trailingMismatch = true;
                break;
            }
    }

    s_.wcnt = total + u;
    s_.wordlisttype = 1;
    result_.outcome = ReadOutcome::Ok;
    return result_;
}

// right() returns the whole name when it is shorter than n, and for "a.zd6" with n = 4 it gives
// ".ZD6".
QString upperSuffixOf(const QString& name, int n) { return name.right(n).toUpper(); }

}  // namespace

int readMarker(const QByteArray& bytes)
{
    LineReader in(bytes);
    QByteArrayView l;
    int marker = 0;
    // For example, "6" gives 6, "4" gives 0, and an empty file or "abc" gives kNoMarker.
    if (!in.next(l) || !parseNumber(l, marker)) return kNoMarker;
    return marker == 5 || marker == 6 ? marker : 0;
}

bool isCreatorName(const QString& fileName)
{
    const QString s8 = upperSuffixOf(fileName, 8);
    const QString s4 = upperSuffixOf(fileName, 4);
    return s8 == QLatin1String(".ZDQTEXT") || s4 == QLatin1String(".ZD6") ||
           s4 == QLatin1String(".ZD5") || s4 == QLatin1String(".ZDQ");
}

EntriesBlock entriesBlockForName(const QString& fileName)
{
    if (isCreatorName(fileName)) return EntriesBlock::Skip;
    // Compared upper-cased, so a name ending ".ZDPtext" reads the block too.
    if (upperSuffixOf(fileName, 8) == QLatin1String(".ZDPTEXT")) return EntriesBlock::Read;
    return EntriesBlock::ReadOrSkip;
}

ReadResult readDocument(const QByteArray& bytes, EntriesBlock entriesBlock, Globals& state,
                        PlayerEntries& entries)
{
    // Refused before any parsing; the default ReadResult reports Corrupt with marker 0.
    if (bytes.size() > kMaxDocumentBytes) {
        ReadResult r;
        r.problem = QStringLiteral("the document is larger than %1 bytes").arg(kMaxDocumentBytes);
        return r;
    }
    if (entriesBlock != EntriesBlock::ReadOrSkip) {
        Parser p(bytes, entriesBlock == EntriesBlock::Read, state, entries);
        return p.run();
    }

    // Old documents of the same name came without the entries block: when the document
    // does not fit with it, read it again without it.
    auto stateBefore = std::make_unique<Globals>(state);
    // Snapshots are taken before the first pass, since the parser writes into state and entries as
    // it goes and a failed pass leaves them partly filled.
    const PlayerEntries entriesBefore = entries;
    Parser withEntries(bytes, true, state, entries);
    ReadResult first = withEntries.run();
    // The first reading stands when it fits exactly. It also stands when refused for marker or
    // kind, which are read before the entries block so a second pass would end the same, and for
    // marker 5, which has no entries block.
    if ((first.outcome == ReadOutcome::Ok && !withEntries.trailingMismatch) ||
        first.outcome == ReadOutcome::RefusedMarker || first.outcome == ReadOutcome::KindRefused ||
        first.marker == 5)
        return first;

    // Worked case: a document with three input words, no entries, and the last lines "pw", "3",
    // "0". The first pass takes those as entries, then finds no password line and ends Corrupt, so
    // firstState stays null. The second pass reads them as password, zone and picture line and is
    // returned.
    auto firstState = first.outcome == ReadOutcome::Ok ? std::make_unique<Globals>(state) : nullptr;
    const PlayerEntries firstEntries = entries;
    state = *stateBefore;
    entries = entriesBefore;
    Parser withoutEntries(bytes, false, state, entries);
    ReadResult second = withoutEntries.run();
    if (second.outcome == ReadOutcome::Ok && !withoutEntries.trailingMismatch) return second;
    if (firstState) {  // neither fits exactly; keep the reading with the entries
        state = *firstState;
        entries = firstEntries;
        return first;
    }
    // Reached when no reading fits exactly and the first was not Ok: a loosely fitting second
    // reading wins. When both are Corrupt, the first reading's problem is reported.
    return second.outcome == ReadOutcome::Ok ? second : first;
}

void commitDocument(Globals& live, const Globals& fresh)
{
    // Only the fields named here are copied: any other field of live, such as rsMyModule, keeps
    // its value, and the entries are not handled here.
    live.xzone = fresh.xzone;
    live.yzone = fresh.yzone;
    live.worksheet = fresh.worksheet;
    live.direction = fresh.direction;
    live.totalwords = fresh.totalwords;
    live.author = fresh.author;
    live.Puzzletitle = fresh.Puzzletitle;
    live.instructions = fresh.instructions;
    live.applyshape = fresh.applyshape;
    live.letter = fresh.letter;
    live.pletter = fresh.pletter;
    live.grid = fresh.grid;
    live.list = fresh.list;
    live.listd = fresh.listd;
    live.listx = fresh.listx;
    live.listy = fresh.listy;
    live.clist = fresh.clist;
    live.wcnt = fresh.wcnt;
    live.words = fresh.words;
    live.clues = fresh.clues;
    live.ucnt = fresh.ucnt;
    live.ulist = fresh.ulist;
    live.Playerpassword = fresh.Playerpassword;
    live.gposition = fresh.gposition;
    live.newbmp = fresh.newbmp;
    live.stretch = fresh.stretch;
    live.Clipart = fresh.Clipart;
    live.ClipartJpeg = fresh.ClipartJpeg;
    live.ClipartJpegKey = fresh.ClipartJpegKey;
    live.wordlisttype = fresh.wordlisttype;
    live.currentdir = fresh.currentdir;
    live.currentfile = fresh.currentfile;
    live.savevolfile = fresh.savevolfile;
}

bool writeDocument(const Globals& s, const PlayerEntries& entries, QByteArray& out, QString* problem)
{
    using namespace limits;
    // Each refusal returns before out is touched, so the caller's buffer keeps its old contents.
    auto refuse = [&](const QString& why) {
        if (problem) *problem = why;
        return false;
    };
    if (s.xzone < 0 || s.xzone > kMaxX || s.yzone < 0 || s.yzone > kMaxY)
        return refuse(QStringLiteral("grid %1 x %2 is beyond %3 x %4").arg(s.xzone).arg(s.yzone).arg(kMaxX).arg(kMaxY));
    if (s.totalwords < 0 || s.totalwords > kMaxWords)
        return refuse(QStringLiteral("%1 placed words are beyond %2").arg(s.totalwords).arg(kMaxWords));
    if (s.wcnt < 0 || s.wcnt > kMaxWords || s.wcnt > kMaxEntries)
        return refuse(QStringLiteral("%1 input words are beyond %2").arg(s.wcnt).arg(kMaxWords));
    if (s.ucnt < 0 || s.ucnt > kMaxWords)
        return refuse(QStringLiteral("%1 unplaced words are beyond %2").arg(s.ucnt).arg(kMaxWords));

    QByteArray picture;
    // A picture flag without an image is written as no picture.
    const bool withPicture = s.newbmp == 1 && !s.Clipart.isNull();
    if (withPicture) {
        // The stored JPEG bytes are reused only while the cache key still matches, that is while
        // the image has not been replaced or changed since it was read.
        picture = (!s.ClipartJpeg.isEmpty() && s.ClipartJpegKey == s.Clipart.cacheKey())
                      ? s.ClipartJpeg
                      : encodePicture(s.Clipart);
        if (picture.isEmpty()) return refuse(QStringLiteral("the picture could not be coded as JPEG"));
    }

    QByteArray o;
    // A size estimate to cut reallocation; it need not be exact.
    o.reserve(8 * 1024 + s.xzone * s.yzone * 8 + (s.totalwords + s.wcnt) * 64 + picture.size());
    auto num = [&o](int v) {
        char digits[16];
        int n = 0;
        // Negating in unsigned arithmetic keeps INT_MIN defined. For v = -42, u = 42 and the
        // digits are collected as "2", "4", then appended reversed after the sign: "-42\n".
        unsigned int u = v < 0 ? 0u - static_cast<unsigned int>(v) : static_cast<unsigned int>(v);
        do {
            digits[n++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u);
        if (v < 0) o.append('-');
        while (n) o.append(digits[--n]);
        o.append('\n');
    };
    auto text = [&o](const QString& t) {
        // A lone ASCII character skips UTF-8 coding. A CR or LF becomes a blank so that it cannot
        // split the value across two lines when read back.
        if (t.size() == 1 && t[0].unicode() < 128) {  // most cells: one ASCII letter
            const char c = static_cast<char>(t[0].unicode());
            o.append(c == '\n' || c == '\r' ? ' ' : c);
            o.append('\n');
            return;
        }
        const qsizetype from = o.size();
        o.append(t.toUtf8());
        // Scans only the bytes just appended. UTF-8 never uses the CR or LF bytes inside a
        // multi-byte character, so only real line ends are replaced.
        for (qsizetype i = from; i < o.size(); ++i)
            if (o[i] == '\n' || o[i] == '\r') o[i] = ' ';
        o.append('\n');
    };

    // The order below must match Parser::run line for line. The marker is always 6, so an entries
    // block follows the unplaced words.
    num(6);
    num(s.xzone);
    num(s.yzone);
    num(1);
    num(s.direction);
    num(s.totalwords);
    text(s.author);
    text(s.Puzzletitle);
    text(s.instructions);
    num(s.applyshape);
    for (int y = 1; y <= s.yzone; ++y)
        for (int x = 1; x <= s.xzone; ++x) {
            text(s.letter[x][y]);
            text(s.pletter[x][y]);
        }
    for (int y = 1; y <= s.yzone; ++y)
        for (int x = 1; x <= s.xzone; ++x) num(s.grid[x][y]);
    for (int i = 1; i <= s.totalwords; ++i) {
        text(s.list[i]);
        num(s.listd[i]);
        num(s.listx[i]);
        num(s.listy[i]);
        text(s.clist[i]);
    }
    num(s.wcnt);
    for (int i = 1; i <= s.wcnt; ++i) text(s.words[i]);
    for (int i = 1; i <= s.wcnt; ++i) text(s.clues[i]);
    num(s.ucnt);
    for (int i = 1; i <= s.ucnt; ++i) text(s.ulist[i]);
    // One entry per input word, the count the reader checks against kMaxEntries.
    for (int i = 1; i <= s.wcnt; ++i) text(entries[i]);
    text(s.Playerpassword);
    num(s.gposition);
    if (withPicture) {
        // The marker and the JPEG bytes follow the picture line with no line end after them, as
        // Parser::run expects of the tail.
        o.append(s.stretch ? "12\n" : "11\n");
        o.append(kPictureMarker.data(), kPictureMarker.size());
        o.append(picture);
    } else {
        o.append("0\n");
    }
    // out is replaced only once the whole document has been built.
    out = std::move(o);
    return true;
}

bool saveDocumentFile(const QString& path, const QByteArray& bytes, QString* problem)
{
    // Unbuffered: a buffered QSaveFile flushes only inside commit(), and Qt 6.4 then
    // renames a short file into place when that flush fails (disk full). Written
    // directly, a short write shows here and the old file stays.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (problem) *problem = file.errorString();
        return false;
    }
    // After cancelWriting, commit cannot rename the short file into place, so the old file stays.
    if (file.write(bytes) != bytes.size()) {
        if (problem) *problem = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (problem) *problem = file.errorString();
        return false;
    }
    return true;
}

QImage decodePicture(const QByteArray& jpeg)
{
    if (jpeg.isEmpty()) return QImage();
    QBuffer buffer;
    buffer.setData(jpeg);
    if (!buffer.open(QIODevice::ReadOnly)) return QImage();
    // The allocation limit is process-wide, so the previous value is restored after this one read.
    const int previousLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(kPictureAllocationLimitMB);
    QImageReader reader(&buffer, QByteArrayLiteral("jpeg"));
    // The JPEG handler is used whatever the bytes look like, so anything that is not readable JPEG
    // gives a null image.
    reader.setDecideFormatFromContent(false);
    QImage picture;
    // Any failure yields a null image, so callers need only test isNull().
    if (!reader.read(&picture)) picture = QImage();
    QImageReader::setAllocationLimit(previousLimit);
    return picture;
}

QByteArray encodePicture(const QImage& picture)
{
    if (picture.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QImageWriter writer(&buffer, QByteArrayLiteral("jpeg"));
    writer.setQuality(100);
    if (!writer.write(picture)) return {};
    // Closed before returning; the coded bytes are already in the array the buffer wrote to.
    buffer.close();
    return bytes;
}

}  // namespace docformat
