#include "generator/AutoCreate.h"

#include "generator/ADictionary.h"
#include "generator/Answers.h"
#include "model/Globals.h"
#include "model/PlayerDocuments.h"
#include "model/PlayerWindow.h"
#include "platform/Platform.h"
#include "texts/AppTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace generator {
namespace {

QString english()
{
    return QString::fromUtf16(kEnglishDictionary);
}

// The missing-dictionary text, naming the file that is missing.
QString missingDictionaryText(const QString& fileName)
{
    QString text = AppTexts::kDictionaryError2();
    if (fileName == english()) return text;
    if (text.contains(english())) return text.replace(english(), fileName);
    return text + fileName;
}

// Loads a bundled dictionary; false (and nothing loaded) when the file is not there.
bool loadBundled(Globals& g, const QString& fileName)
{
    const QString path = dictionaryResourcePath(fileName);
    if (path.isEmpty() || !QFileInfo::exists(path)) return false;
    g.myDictionary = std::make_shared<ADictionary>(path);
    return true;
}

}  // namespace

bool isFrench(const QString& languageCode)
{
    return languageCode.compare(QLatin1String("FR"), Qt::CaseInsensitive) == 0;
}

QString defaultDictionaryName(const QString& languageCode)
{
    return isFrench(languageCode) ? QString::fromUtf16(kFrenchDictionary) : english();
}

QString dictionaryResourcePath(const QString& fileName)
{
    return platform::paths().resourcePath(QStringLiteral("dictionaries/") + fileName);
}

bool loadDefaultDictionaryOnce(Globals& g, const QString& languageCode)
{
    if (g.dictbuild) return false;
    g.dictbuild = true;
    platform::cursor().setWait();
    const QString name = defaultDictionaryName(languageCode);
    const bool loaded = loadBundled(g, name);
    if (!loaded) Globals::MessageOk(AppTexts::kDictionaryError(), missingDictionaryText(name), QString());
    platform::cursor().setArrow();
    return loaded;
}

CustomLoad loadCustomDictionary(Globals& g, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::cursor().setArrow();
        Globals::MessageOkCancel(AppTexts::kDictionaryError(),
                                 AppTexts::kDictionaryUnreadable().arg(QDir::toNativeSeparators(path)), QString());
        return CustomLoad::Unreadable;
    }
    const QString content = ADictionary::textOfFile(file.readAll());
    file.close();
    auto chosen = std::make_shared<ADictionary>(ADictionary::fromText(content));
    if (chosen->count() == 0) {
        // Not a dictionary (a plain list of words, an empty file): the dictionary in use
        // stays, as when the dialog is cancelled.
        platform::cursor().setArrow();
        Globals::MessageOkCancel(
            AppTexts::kDictionaryError(),
            AppTexts::kDictionaryNoEntries().arg(QFileInfo(path).fileName(), AppTexts::kDictionaryPrompt2()),
            QString());
        return CustomLoad::NoEntries;
    }
    g.sseparator = 1;
    g.myDictionary = std::move(chosen);
    return CustomLoad::Loaded;
}

QString openCustomDictionary(Globals& g)
{
    const platform::FileFilter textFiles{QStringLiteral("text/plain"), {QStringLiteral("txt"), QStringLiteral("text")}};
    if (g.showprompt == 0) {
        g.showprompt = 1;
        Globals::MessageOk(AppTexts::kDictionarySearchTitle(), AppTexts::kDictionaryPrompt2(), QString());
    }
    platform::OpenFileSpec request;
    request.initialDir = platform::paths().documentsDir();
    request.prompt = AppTexts::kDialogDictionary();
    request.title = AppTexts::kOpenDictBtn();
    request.filters = {textFiles};
    request.modality = platform::Modality::Application;
    const QString path = platform::dialogs().openFile(request);
    platform::cursor().setWait();
    if (path.isEmpty()) {
        platform::cursor().setArrow();
        return {};
    }
    const CustomLoad load = loadCustomDictionary(g, path);
    platform::cursor().setArrow();
    // A refused file leaves the dictionary in use, and the title that names it, as they were.
    if (load != CustomLoad::Loaded) return {};
    return QDir::toNativeSeparators(path);
}

void showDefaultDictionaryNote(Globals& g, const QString& languageCode)
{
    if (g.initmsg != 0) return;
    g.initmsg = 1;
    if (isFrench(languageCode))
        Globals::MessageOk(QStringLiteral("The default dictionary is French"),
                           QStringLiteral("Le dictionnaire par défaut est le français"), QString());
    else
        Globals::MessageOk(QStringLiteral("The default dictionary is English"),
                           QStringLiteral("Click Dictionary to change"), QString());
}

void orderLongestFirst(Globals& g)
{
    const int count = std::clamp(g.wcnt, 0, limits::kMaxWords);
    for (int pass = 0; pass <= count; ++pass) {
        for (int k = 1; k < count; ++k) {
            if (g.words[k].size() < g.words[k + 1].size()) {
                std::swap(g.words[k], g.words[k + 1]);
                std::swap(g.clues[k], g.clues[k + 1]);
            }
        }
    }
}

namespace {

// Hands out the draws of another source and keeps them, so that a second run can be
// given the very same draws.
class RepeatableDraws final : public platform::Random {
public:
    explicit RepeatableDraws(platform::Random& source) : source_(source) {}
    double uniform() override
    {
        if (uniformAt_ == uniforms_.size()) uniforms_.push_back(source_.uniform());
        return uniforms_[uniformAt_++];
    }
    int inRange(int lo, int hi) override
    {
        if (rangeAt_ == ranges_.size()) ranges_.push_back(source_.inRange(lo, hi));
        return ranges_[rangeAt_++];
    }
    // The next draws are the kept ones again, from the first.
    void rewind() { uniformAt_ = rangeAt_ = 0; }

private:
    platform::Random& source_;
    std::vector<double> uniforms_;
    std::vector<int> ranges_;
    size_t uniformAt_ = 0, rangeAt_ = 0;
};

// The steps that turn the chosen words into the puzzle of g, shown by window: clears the
// loaded puzzle keeping its picture, copies the words' answers and clues, closes the
// auto-create window, orders the words longest first and runs the generator.
RunReport buildPuzzle(Globals& g, PlayerWindow& window, const QStringList& xlist,
                      const std::function<void()>& closeWindow, platform::Random& random)
{
    g.regen = 1;
    const QImage picture = g.Clipart;
    const int pictureFlag = g.newbmp;
    const QByteArray pictureJpeg = g.ClipartJpeg;
    const qint64 pictureJpegKey = g.ClipartJpegKey;
    documents::newfw(g, window);
    if (!picture.isNull()) {
        g.Clipart = picture;
        g.newbmp = pictureFlag;
        g.ClipartJpeg = pictureJpeg;
        g.ClipartJpegKey = pictureJpegKey;
    }

    // The grid holds each word's answer; the clue is the dictionary's, as written.
    const int chosen = std::min(g.MaxWords, int(xlist.size()));
    int count = 0;
    for (int i = 0; i < chosen && count < limits::kMaxWords; ++i) {
        const QString answer = foldAnswer(xlist.at(i));
        if (answer.isEmpty()) continue;
        ++count;
        g.words[count] = answer;
        g.clues[count] = g.myDictionary ? g.myDictionary->GetDefinition(xlist.at(i))
                                        : xlist.at(i) + QStringLiteral(" is not in this Dictionary");
    }
    g.wcnt = count;
    if (closeWindow) closeWindow();

    orderLongestFirst(g);
    g.regen = 1;
    return resetwords2(g, random, &window);
}

// Nothing of the chosen words fits: the grid, or the shape kept for the puzzle's kind,
// is too small for every one of them.
void nothingPlacedMessage(const Globals& laidOut)
{
    if (laidOut.applyshape == 1)
        Globals::MessageOk(AppTexts::kShapeZuzedavevError(), AppTexts::kShapeZuzedavevError1(), QString());
    else
        Globals::MessageOk(AppTexts::kErrorAlert1(), AppTexts::kErrorAlert10(), QString());
}

}  // namespace

bool CreateXWord(Globals& g, PlayerWindow& window, const QStringList& xlist, const std::function<void()>& closeWindow,
                 platform::Random& random, RunReport* report, const std::function<bool()>& mayReplace)
{
    if (g.MaxWords <= 0) {
        Globals::MessageOk(AppTexts::kDictionaryError(), AppTexts::kDictionaryError1(), QString());
        return false;
    }
    platform::cursor().setArrow();

    // The new puzzle is laid out on a copy first. The loaded one is replaced only when a
    // word stands on the grid and the user lets it go; then the same steps run on it
    // with the same draws, which give the same layout.
    RepeatableDraws draws(random);
    {
        auto trial = std::make_unique<Globals>(g);
        const std::unique_ptr<PlayerWindow> offscreen = makeQuietWindow();
        buildPuzzle(*trial, *offscreen, xlist, {}, draws);
        if (trial->totalwords == 0) {
            nothingPlacedMessage(*trial);
            return false;
        }
    }
    if (mayReplace && !mayReplace()) return false;
    draws.rewind();

    const RunReport r = buildPuzzle(g, window, xlist, closeWindow, draws);
    if (report) *report = r;
    g.oldpick = g.totalwords;
    g.pick = g.totalwords;
    if (!g.Clipart.isNull()) g.newbmp = 1;
    window.showclues();
    g.hintcount = 0;
    platform::cursor().setArrow();
    g.gsavecrossword = true;
    g.saveaction = 2;
    return true;
}

CreateOutcome createPuzzle(Globals& g, PlayerWindow& window, const CreateRequest& request,
                           const std::function<void()>& closeWindow, platform::Random& random)
{
    CreateOutcome out;
    showDefaultDictionaryNote(g, request.languageCode);
    try {
        g.MaxWords = wantedWordCount(request.countText);
        out.selection = Findwords(request.countText, request.choices, g.myDictionary.get(), random, request.xlist);
        g.MaxWords = out.selection.MaxWords;
        out.created =
            CreateXWord(g, window, out.selection.xlist, closeWindow, random, &out.report, request.mayReplace);
    } catch (const DictionarySearchError&) {
        platform::cursor().setArrow();
        Globals::MessageOk(AppTexts::kDictionaryError(), AppTexts::kDictionaryError3(), QString());
    }
    // Only a new puzzle is untitled and unsaved; when none was made, the loaded one keeps
    // its name, title and saved state.
    if (out.created) {
        window.setWindowTitleText(QString::fromUtf16(kCreatedPuzzleTitle));
        g.gsavecrossword = false;
        g.currentfile.clear();
    }
    return out;
}

}  // namespace generator
