/*
 * Reads and writes the player document and resets the player's state between puzzles. Every read
 * passes through readDocumentFile: readFile loads the bytes and readDocumentInto parses them into
 * a fresh copy of the state and of the window's entries, and only an Ok outcome lets init,
 * commitDocument and startClean take them over, so a refused file leaves g as it was. The three
 * savers find a target by dialog or the recorded path, pass it through confirmedSaveFile for the
 * replace question, then writeStep serialises it and records the new name. Nil-object and
 * out-of-bounds errors become the loading or saving message.
 */
#include "model/PlayerDocuments.h"

#include "model/DocumentFormat.h"
#include "model/Errors.h"
#include "model/Messages.h"
#include "model/ZDPFileTypes.h"
#include "platform/Platform.h"
#include "texts/AppTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>
#include <memory>

namespace documents {
namespace {

using docformat::EntriesBlock;
using docformat::ReadOutcome;

// Which public routine started a read; it picks the entries block and the wording of the refusal
// messages.
enum class Reader { LoadFW, LoadFW1, OpenFW };

// Turns the UTF-8 text constants in text:: into QStrings.
QString fixed(const char* text) { return QString::fromUtf8(text); }

void showLoadingError()
{
    // The arrow comes back before the box, since a save such as SavePZD1 may have set the wait
    // cursor.
    platform::cursor().setArrow();
    messages::MessageOkCancel(fixed(text::kLoadingErrorTitle), fixed(text::kLoadingErrorText), QString());
}

void showSavingError()
{
    platform::cursor().setArrow();
    messages::MessageOkCancel(fixed(text::kSavingErrorTitle), fixed(text::kSavingErrorText), QString());
}

QString dialogFolder(const Globals& g)
{
    // Dialogs open in the document's folder, or in the user's documents folder when none is
    // recorded.
    return g.currentdir.isEmpty() ? platform::paths().documentsDir() : g.currentdir;
}

bool endsWithUpper(const QString& name, const char* ending)
{
    const QString e = QString::fromLatin1(ending);
    // Only the name is upper-cased, so the ending must be given in capitals:
    // endsWithUpper("quiz.zdq", ".ZDQ") is true, while ".zdq" never matches a name ending in
    // letters.
    return name.size() >= e.size() && name.right(e.size()).toUpper() == e;
}

// A file as its messages name it: the full path.
QString shownPath(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

void showFileUnreadable(const QString& path)
{
    messages::MessageOk(AppTexts::kFileUnreadable(), AppTexts::kFileUnreadable1().arg(shownPath(path)), QString());
}

enum class FileRead { Read, Missing, Unreadable, TooLarge };

// Tells apart the reasons a file yields no bytes, so the caller can name missing and unreadable
// files in its message.
FileRead readFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    // When open fails, stat decides between a file that is not there and one that exists but
    // cannot be opened.
    if (!file.open(QIODevice::ReadOnly)) return fileIsMissing(path) ? FileRead::Missing : FileRead::Unreadable;
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > docformat::kMaxDocumentBytes) return FileRead::TooLarge;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? FileRead::Read : FileRead::Unreadable;
}

// A document read into a fresh copy of the state, not yet taken over.
struct DocumentRead {
    FileRead file = FileRead::Read;
    int marker = docformat::kNoMarker;  // kNoMarker for a file not read or not a document, 0 for an old version
    docformat::ReadResult result;
    // Null unless the marker was neither kNoMarker nor 0; the copy of g that the parse writes
    // into.
    std::unique_ptr<Globals> fresh;
    // A copy of the window's playwords, filled by the parse alongside fresh.
    docformat::PlayerEntries entries;
};

// Reads the file at `path` as `reader` does, leaving `g` and the window untouched. With
// `resetFirst`, the letters and entries start empty, as the player reset will leave them
// by the time the document is taken over.
DocumentRead readDocumentInto(const Globals& g, const PlayerWindow& w, const QString& path, Reader reader,
                              bool resetFirst)
{
    DocumentRead read;
    QByteArray bytes;
    read.file = readFile(path, bytes);
    // TooLarge also returns here with marker still kNoMarker, so readDocumentFile reports it as a
    // damaged file.
    if (read.file != FileRead::Read) return read;
    // A file whose first line is no layout marker is damaged.
    read.marker = docformat::readMarker(bytes);
    // For these no copy is made: fresh stays null and result keeps its default.
    if (read.marker == docformat::kNoMarker || read.marker == 0) return read;

    // A copy of the whole state, so every field the parse does not write keeps its current value.
    read.fresh = std::make_unique<Globals>(g);
    read.entries = w.playwords;
    // InitAndOpenFW passes resetFirst because init will blank pletter and playwords before the
    // commit; blanking the copy too keeps letters and entries the document does not set empty
    // instead of carried over from g.
    if (resetFirst) {
        for (int x = 1; x <= limits::kMaxX; ++x)
            for (int y = 1; y <= limits::kMaxY; ++y) read.fresh->pletter[x][y] = QString();
        for (int i = 1; i <= limits::kMaxEntries; ++i) read.entries[i] = QString();
    }
    // LoadFW1 always reads the entries block; the other readers let the file name decide through
    // entriesBlockForName.
    const EntriesBlock block =
        reader == Reader::LoadFW1 ? EntriesBlock::Read : docformat::entriesBlockForName(QFileInfo(path).fileName());
    read.result = docformat::readDocument(bytes, block, *read.fresh, read.entries);
    return read;
}

// The reading procedure shared by the three readers.
void readDocumentFile(Globals& g, PlayerWindow& w, const QString& path, Reader reader, bool resetFirst)
{
    try {
        const QFileInfo info(path);
        DocumentRead read = readDocumentInto(g, w, path, reader, resetFirst);
        // A file that is not there, or that may not be read, says so and names itself.
        if (read.file == FileRead::Missing) {
            platform::cursor().setArrow();
            showFileNotFound(path);
            return;
        }
        if (read.file == FileRead::Unreadable) {
            platform::cursor().setArrow();
            showFileUnreadable(path);
            return;
        }
        if (read.marker == docformat::kNoMarker) {
            showLoadingError();
            return;
        }
        if (read.marker == 0) {
            platform::dialogs().simpleMessage(
                fixed(reader == Reader::OpenFW ? text::kOldFilesDropped : text::kOldFiles));
            return;
        }
        // Marker 5 only adds a notice for the dialog readers and the read goes on to the outcome
        // below; files arriving through OpenFW get no notice.
        if (read.marker == 5 && reader != Reader::OpenFW) platform::dialogs().simpleMessage(fixed(text::kVersion5));

        const docformat::ReadResult& result = read.result;
        switch (result.outcome) {
        // A refused layout gets the same text as marker 0, with the dropped-file wording for
        // OpenFW.
        case ReadOutcome::RefusedMarker:
            platform::dialogs().simpleMessage(
                fixed(reader == Reader::OpenFW ? text::kOldFilesDropped : text::kOldFiles));
            return;
        // Three wordings: marker 6 gets kInvalidFileError2 whatever the reader, otherwise LoadFW
        // suggests importing and the other readers get kInvalidFileError1.
        case ReadOutcome::KindRefused:
            if (result.marker == 6)
                messages::MessageOk(AppTexts::kInvalidFileError(), AppTexts::kInvalidFileError2(), QString());
            else if (reader == Reader::LoadFW)
                messages::MessageOkCancel(fixed(text::kInvalidFile), fixed(text::kTryImporting), QString());
            else
                messages::MessageOk(AppTexts::kInvalidFileError(), AppTexts::kInvalidFileError1(), QString());
            return;
        case ReadOutcome::Corrupt:
            showLoadingError();
            return;
        case ReadOutcome::Ok:
            break;
        }

        // The reset runs only now, once the outcome is Ok, so a refused document leaves the old
        // puzzle in place.
        if (resetFirst) init(g, w);

        Globals& fresh = *read.fresh;
        // The file's own location is set on the copy, so it reaches commitDocument with the rest
        // of the document.
        fresh.currentdir = info.absolutePath();
        fresh.savevolfile = info.absoluteFilePath();
        fresh.currentfile = info.fileName();
        docformat::commitDocument(g, fresh);
        // After the commit, startClean ends any peek, stops the race clock, zeroes the peek count
        // and counts the new puzzle in puzzleSerial.
        startClean(g, w);
        // Entries are assigned after startClean, and every playgrid value is reset to 0, so the
        // window shows the document's entries on a cleared grid.
        w.playwords = read.entries;
        for (auto& column : w.playgrid) column.fill(0);
        w.setWindowTitleText(windowTitleFor(g.currentfile));

        // Ending steps.
        if (g.newbmp == 1) w.SetGraphicLocation();
        if (reader != Reader::OpenFW) w.enableFileMenuItems();
        // A document just read counts as having no unsaved changes.
        g.gsavecrossword = true;
        w.playpick = 0;
        w.showclues();
        platform::cursor().setArrow();
    } catch (...) {
        std::exception_ptr error = std::current_exception();
        if (!errors::isNilOrOutOfBounds(error)) throw;
        showLoadingError();
    }
}

// Base of every save dialog: the player file filter only, shown as a sheet; SaveAsPZD changes it
// to application-modal.
platform::SaveFileSpec saveSpec(const Globals& g, const QString& suggested)
{
    platform::SaveFileSpec request;
    request.initialDir = dialogFolder(g);
    request.prompt = AppTexts::kDialogSave();
    request.suggestedName = suggested;
    request.filters = {ZDPFileTypes::ZuzedavevPlayerFile()};
    request.modality = platform::Modality::Sheet;
    return request;
}

// Writes the player document to `path`; on success the document's name, folder, file
// and the window title follow the new file. False, with nothing changed, on failure.
bool writeStep(Globals& g, PlayerWindow& w, const QString& path)
{
    QByteArray bytes;
    // Serialising comes first, so a failed serialisation writes nothing; the names and title
    // change only after both steps succeed.
    if (!docformat::writeDocument(g, w.playwords, bytes)) return false;
    if (!docformat::saveDocumentFile(path, bytes)) return false;
    const QFileInfo info(path);
    g.savevolfile = info.absoluteFilePath();
    g.currentdir = info.absolutePath();
    g.currentfile = info.fileName();
    ++g.documentSaves;
    w.setWindowTitleText(windowTitleFor(g.currentfile));
    return true;
}

// Whether `path` is the player document open in the window, that is the file the
// current document was read from or last saved to.
bool isOpenPlayerDocument(const Globals& g, const QString& path)
{
    // With no recorded document nothing counts as open, so any existing file gets the replace
    // question.
    if (g.currentfile.isEmpty() || g.savevolfile.isEmpty()) return false;
    const QFileInfo open(g.savevolfile);
    // A savevolfile whose file name differs from currentfile is not taken as the open document.
    if (open.fileName() != g.currentfile) return false;
    // canonicalFilePath resolves links and relative parts and is empty for a file that does not
    // exist; the empty check stops two missing files comparing equal.
    const QString a = open.canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(path).canonicalFilePath();
}

// The file a save writes for the file `chosen` in a dialog or recorded as the current
// document, or "" when the user does not want an existing file replaced. The dialogs
// only pick a name; an existing file other than the open player document saved in
// place is replaced only after one question that names it, with Cancel the default.
QString confirmedSaveFile(const Globals& g, const QString& chosen, platform::Modality modality)
{
    // The extension is settled first, so the question names the file that will really be written:
    // a chosen "Quiz" becomes "Quiz." plus the first player extension.
    const QString target = playerDocumentPath(chosen);
    // No question for an empty target, a file not yet on disk, or the open document saved in
    // place.
    if (target.isEmpty() || !QFileInfo::exists(target) || isOpenPlayerDocument(g, target)) return target;
    platform::MessageSpec ask;
    ask.message = AppTexts::kReplaceFileMsg().arg(QFileInfo(target).fileName());
    ask.explanation = AppTexts::kReplaceFileMsg1();
    ask.actionCaption = AppTexts::kReplaceFileBtn();
    ask.cancelCaption = AppTexts::kCancel();
    ask.showCancel = true;
    ask.defaultButton = platform::MsgButton::Cancel;
    ask.icon = platform::Icon::Caution;
    ask.modality = modality;
    // Any answer other than the action button gives "", so nothing is replaced.
    return platform::dialogs().message(ask) == platform::MsgButton::Action ? target : QString();
}

// Shows a save dialog; the file to write, or "" when cancelled.
QString askSaveFile(const Globals& g, const platform::SaveFileSpec& request)
{
    // A cancelled dialog returns an empty path, which playerDocumentPath and confirmedSaveFile
    // pass straight through as "".
    return confirmedSaveFile(g, platform::dialogs().saveFile(request), request.modality);
}

// Runs a save routine, turning nil-object and out-of-bounds errors into the saving error.
template <class F>
bool guardedSave(F&& body)
{
    try {
        return body();
    } catch (...) {
        // Only nil-object and out-of-bounds errors end in the saving message and false; other
        // errors leave this function unchanged.
        std::exception_ptr error = std::current_exception();
        if (!errors::isNilOrOutOfBounds(error)) throw;
        showSavingError();
        return false;
    }
}

}  // namespace

void LoadFW(Globals& g, PlayerWindow& w)
{
    platform::OpenFileSpec request;
    request.initialDir = dialogFolder(g);
    request.prompt = AppTexts::kDialogOpen();
    request.title = AppTexts::kTitleOpen();
    const platform::FileFilter player = ZDPFileTypes::ZuzedavevPlayerFile();
    const platform::FileFilter creator = ZDPFileTypes::Zuzedavevs();
    // The first filter, the one the dialog starts with, shows both kinds.
    request.filters = {ZDPFileTypes::joined({player, creator}), player, creator};
    request.modality = platform::Modality::Sheet;
    const QString path = platform::dialogs().openFile(request);
    if (path.isEmpty()) return;
    // A .ZDPTEXT choice goes to LoadFW1, which always reads the player's entries block.
    if (endsWithUpper(QFileInfo(path).fileName(), ".ZDPTEXT")) {
        LoadFW1(g, w, path);
        return;
    }
    // No reset here: the copy the dialog reader parses into keeps the current letters and entries.
    readDocumentFile(g, w, path, Reader::LoadFW, false);
}

void LoadFW1(Globals& g, PlayerWindow& w, const QString& path)
{
    readDocumentFile(g, w, path, Reader::LoadFW1, false);
}

void OpenFW(Globals& g, PlayerWindow& w, const QString& path)
{
    readDocumentFile(g, w, path, Reader::OpenFW, false);
}

void InitAndOpenFW(Globals& g, PlayerWindow& w, const QString& path)
{
    // resetFirst makes init run, but only after the document has been accepted.
    readDocumentFile(g, w, path, Reader::OpenFW, true);
}

bool fileIsMissing(const QString& path)
{
    struct stat info {};
    // ENOENT, or ENOTDIR for a path running through something that is not a folder, means not
    // there; any other stat failure, such as a permission error, counts as present.
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) return false;
    return errno == ENOENT || errno == ENOTDIR;
}

void showFileNotFound(const QString& path)
{
    messages::MessageOk(AppTexts::kFileNotFound(), AppTexts::kFileNotFound1().arg(shownPath(path)), QString());
}

bool opensFromDesktop(const Globals& g, const PlayerWindow& w, const QString& path)
{
    try {
        // A dry run of InitAndOpenFW's read: the parse goes into a throwaway copy and nothing is
        // shown or changed.
        const DocumentRead read = readDocumentInto(g, w, path, Reader::OpenFW, true);
        // fresh is null for a missing, unreadable, oversized, unmarked or marker-0 file, so each
        // of those gives false.
        return read.fresh && read.result.outcome == ReadOutcome::Ok;
    } catch (...) {
        std::exception_ptr error = std::current_exception();
        if (!errors::isNilOrOutOfBounds(error)) throw;
        return false;
    }
}

bool SavePZD(Globals& g, PlayerWindow& w)
{
    return guardedSave([&] {
        const QString name = g.currentfile;
        // A generated puzzle, with no name, or a creator file (.ZDQ, .ZD5, .ZD6, .ZDQTEXT) goes
        // through the dialog; any other name saves to savevolfile, still passing the replace
        // question.
        const bool needsDialog = name.isEmpty() || endsWithUpper(name, ".ZDQ") ||
                                 endsWithUpper(name, ".ZD5") || endsWithUpper(name, ".ZD6") ||
                                 endsWithUpper(name, ".ZDQTEXT");
        const QString target = needsDialog ? askSaveFile(g, saveSpec(g, suggestedNameSavePZD(name)))
                                           : confirmedSaveFile(g, g.savevolfile, platform::Modality::Sheet);
        // A cancelled dialog or a declined replace lands here as an alert, and nothing is written.
        if (target.isEmpty()) {
            messages::MessageOk(AppTexts::kErrorAlert(), AppTexts::kSaveMsg2(), QString());
            return false;
        }
        if (!writeStep(g, w, target)) {
            showSavingError();
            return false;
        }
        // Unlike the two dialog routines, this one shows the save notice and does not redraw.
        w.showSaveNotice();
        g.gsavecrossword = true;
        return true;
    });
}

namespace {

// The common end of the two routines that always ask for a file: write the chosen file
// (none when the dialog was cancelled), then redraw and put the arrow back.
bool writeChosenFile(Globals& g, PlayerWindow& w, const QString& target)
{
    bool saved = false;
    if (!target.isEmpty()) {
        if (!writeStep(g, w, target)) {
            showSavingError();
            return false;
        }
        g.gsavecrossword = true;
        saved = true;
    }
    // The redraw and arrow also run after a cancelled dialog; a failed write returns before them,
    // and showSavingError puts the arrow back.
    w.invalidateCanvas();
    platform::cursor().setArrow();
    return saved;
}

}  // namespace

bool SavePZD1(Globals& g, PlayerWindow& w)
{
    return guardedSave([&] {
        platform::SaveFileSpec request = saveSpec(g, suggestedNameSavePZD1(g.currentfile));
        request.title = AppTexts::kTitleSaveAs();
        const QString target = askSaveFile(g, request);
        // The wait cursor goes on only after the dialog closes; writeChosenFile or showSavingError
        // restores the arrow.
        platform::cursor().setWait();
        return writeChosenFile(g, w, target);
    });
}

bool SaveAsPZD(Globals& g, PlayerWindow& w)
{
    return guardedSave([&] {
        platform::SaveFileSpec request = saveSpec(g, suggestedNameSaveAsPZD(g.currentfile));
        request.title = fixed(text::kSaveAsTitle);
        request.actionCaption = fixed(text::kSaveIt);
        request.cancelCaption = fixed(text::kCancel);
        // This dialog blocks the whole application instead of showing as a sheet, and
        // confirmedSaveFile gives the replace question the same modality.
        request.modality = platform::Modality::Application;
        const QString target = askSaveFile(g, request);
        return writeChosenFile(g, w, target);
    });
}

QString playerDocumentPath(const QString& chosen)
{
    // An empty choice stays empty, which callers read as cancelled.
    if (chosen.isEmpty()) return chosen;
    auto endsWithExtension = [&chosen](const QString& extension) {
        return chosen.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive);
    };
    const platform::FileFilter player = ZDPFileTypes::ZuzedavevPlayerFile();
    // A name already ending in a player extension, in any letter case, is kept as it is.
    for (const QString& extension : player.extensions)
        if (endsWithExtension(extension)) return chosen;
    const QString own = player.extensions.first();
    // A creator extension is swapped for the first player extension, keeping the dot: "a.zd5"
    // becomes "a." plus that extension.
    for (const QString& extension : ZDPFileTypes::Zuzedavevs().extensions)
        if (endsWithExtension(extension)) return chosen.left(chosen.size() - extension.size()) + own;
    // Any other name gets a dot and the first player extension appended, so "a.txt" keeps ".txt"
    // inside the new name.
    return chosen + QLatin1Char('.') + own;
}

QString titleCase(const QString& text)
{
    QString out = text;
    // A letter at the start or after whitespace is upper-cased and every other one lower-cased:
    // "my  quiz" gives "My  Quiz", while "a-b" gives "A-b" because punctuation does not start a
    // word.
    bool startOfWord = true;
    for (QChar& c : out) {
        if (c.isSpace()) {
            startOfWord = true;
            continue;
        }
        c = startOfWord ? c.toUpper() : c.toLower();
        startOfWord = false;
    }
    return out;
}

QString suggestedNameSavePZD(const QString& currentfile)
{
    if (currentfile.isEmpty()) return fixed(text::kUntitled);
    // Cuts eight characters for .ZDQTEXT and four otherwise, the length of .ZDQ, .ZD5 or .ZD6:
    // "quiz.zdq" keeps "quiz", which becomes "Quiz.zdptext".
    const int cut = endsWithUpper(currentfile, ".ZDQTEXT") ? 8 : 4;
    // qMax keeps the cut at zero length for names shorter than the cut.
    const QString stem = currentfile.left(qMax<qsizetype>(0, currentfile.size() - cut));
    return titleCase(stem.toUpper()) + QStringLiteral(".zdptext");
}

QString suggestedNameSavePZD1(const QString& currentfile)
{
    const bool creator = endsWithUpper(currentfile, ".ZDQTEXT") || endsWithUpper(currentfile, ".ZD5") ||
                         endsWithUpper(currentfile, ".ZD6");
    // Any name that is not a creator file, a player document included, is suggested as kUntitled.
    if (!creator) return fixed(text::kUntitled);
    // section keeps everything before the first dot, so "my.quiz.zd5" suggests "My.zdptext".
    const QString stem = currentfile.section(QLatin1Char('.'), 0, 0);
    return titleCase(stem.toUpper()) + QStringLiteral(".zdptext");
}

QString suggestedNameSaveAsPZD(const QString& currentfile)
{
    const bool creator = endsWithUpper(currentfile, ".ZD5") || endsWithUpper(currentfile, ".ZD6") ||
                         endsWithUpper(currentfile, ".ZDQTEXT");
    // titleCase runs over the whole name, extension included: "quiz.zd6" becomes "QUIZ.zdptext"
    // and then "Quiz.zdptext"; kUntitled passes through titleCase as well.
    const QString name = creator ? currentfile.section(QLatin1Char('.'), 0, 0).toUpper() + QStringLiteral(".zdptext")
                                 : fixed(text::kUntitled);
    return titleCase(name);
}

QString windowTitleFor(const QString& currentfile) { return fixed(text::kTitlePrefix) + currentfile; }

void init(Globals& g, PlayerWindow& w)
{
    // The off-screen grid picture is rebuilt at 800 by 600 and filled with 0, fully transparent in
    // ARGB32.
    g.Buffpicture = QImage(800, 600, QImage::Format_ARGB32);
    g.Buffpicture.fill(0);
    for (int x = 1; x <= limits::kMaxX; ++x)
        for (int y = 1; y <= limits::kMaxY; ++y) g.pletter[x][y] = QString();
    for (int i = 1; i <= limits::kMaxEntries; ++i) w.playwords[i] = QString();
    w.plettercase = 1;
    // endPeek clears hints and the solution display before the grid is drawn.
    endPeek(g, w);
    // The grid takes the largest size the cell arrays hold, 25 by 20.
    g.xzone = limits::kMaxX;
    g.yzone = limits::kMaxY;
    g.oldx = 800;
    g.oldy = 611;
    // The window's size over the 800 by 611 base gives the scale: a 1600 by 1222 window yields 2.0
    // and 2.0.
    g.pscalex = static_cast<double>(w.windowWidth()) / g.oldx;
    g.pscaley = static_cast<double>(w.windowHeight()) / g.oldy;
    w.drawgrid1();
    if (g.totalwords > 0) w.showclues();
    g.newbmp = 2;
    g.peeks = 0;
    // Label text is 14 at base scale, so with pscaley 2.0 it becomes 28.
    w.setLabelTextSize(static_cast<float>(14 * g.pscaley));
    w.setCurrentClueText(fixed(text::kLoadPrompt));
    w.setPeekCounterText(QStringLiteral("0"));
    // After the reset there are no unsaved changes.
    g.gsavecrossword = true;
}

void newfw(Globals& g, PlayerWindow& w)
{
    // Set before the work, so HandleMyError names this routine if anything throws.
    g.rsMyModule = QStringLiteral("Newfw");
    try {
        // startClean ends any peek and stops the clock, counting a new puzzle, before the words
        // are cleared.
        startClean(g, w);
        w.deleteAllClueRows();
        g.totalwords = 0;
        g.wcnt = 0;
        // Clears from index 0, unlike init, and only the placed and input word arrays; clist,
        // ulist and the clue numbering are left as they are.
        for (int i = 0; i <= limits::kMaxWords; ++i) {
            g.list[i] = QString();
            g.listd[i] = 0;
            g.listx[i] = 0;
            g.listy[i] = 0;
            g.words[i] = QString();
            g.clues[i] = QString();
        }
        for (int y = 0; y <= limits::kMaxY; ++y)
            for (int x = 0; x <= limits::kMaxX; ++x) {
                g.letter[x][y] = QString();
                g.pletter[x][y] = QString();
                w.playgrid[x][y] = 0;
            }
        g.xzone = limits::kMaxX;
        g.yzone = limits::kMaxY;
        g.direction = 0;
        // A loaded picture is dropped together with its stored JPEG bytes.
        if (g.newbmp == 1) removePicture(g, w);
        w.setCurrentClueText(QString());
        w.drawgrid();
        w.refreshCanvas();
    } catch (...) {
        // Every error, of any kind, is reported here and not rethrown, unlike the readers and
        // savers.
        messages::HandleMyError(g, std::current_exception());
    }
}

void endPeek(Globals& g, PlayerWindow& w)
{
    g.hints = 0;
    w.showsolution = 0;
    w.stopPeekTimer();
}

void startClean(Globals& g, PlayerWindow& w)
{
    // puzzleSerial counts each puzzle taken over, from newfw or from a document read.
    ++g.puzzleSerial;
    endPeek(g, w);
    g.peeks = 0;
    w.setPeekCounterText(QStringLiteral("0"));
    w.stopRaceClock();
    // The recorded solving time is cleared along with the peek count.
    g.gtime.clear();
}

void removePicture(Globals& g, PlayerWndData& w)
{
    g.newbmp = 0;
    g.Clipart = QImage();
    g.ClipartJpeg.clear();
    // With the bytes cleared and the key back at 0, the writers find no stored JPEG to reuse.
    g.ClipartJpegKey = 0;
    g.gposition = 0;
    for (auto& column : w.playgrid) column.fill(0);
}

}  // namespace documents
