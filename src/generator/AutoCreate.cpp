#include "generator/AutoCreate.h"

#include "generator/ADictionary.h"
#include "model/Globals.h"
#include "model/PlayerDocuments.h"
#include "model/PlayerWindow.h"
#include "platform/Platform.h"
#include "texts/AppTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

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

bool passesFormatTest(const QString& text)
{
    return text.contains(QLatin1Char(':'));
}

CustomLoad loadCustomDictionary(Globals& g, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::cursor().setArrow();
        Globals::MessageOkCancel(
            AppTexts::kDictionaryError(),
            QStringLiteral("Problem loading dictionary. Please locate the file of the correct format. "
                           "See the manual for format."),
            QString());
        return CustomLoad::Unreadable;
    }
    const QString content = QString::fromUtf8(file.readAll());
    file.close();
    if (passesFormatTest(content)) {
        g.sseparator = 1;
        g.myDictionary = std::make_shared<ADictionary>(ADictionary::fromText(content));
        return CustomLoad::Loaded;
    }
    loadBundled(g, english());
    Globals::MessageOkCancel(AppTexts::kDictionaryError(), AppTexts::kDictionaryError2(), QString());
    return CustomLoad::FormatFailed;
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
    loadCustomDictionary(g, path);
    platform::cursor().setArrow();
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

bool CreateXWord(Globals& g, PlayerWindow& window, const QStringList& xlist, const std::function<void()>& closeWindow,
                 platform::Random& random, RunReport* report)
{
    if (g.MaxWords <= 0) {
        Globals::MessageOk(AppTexts::kDictionaryError(), AppTexts::kDictionaryError1(), QString());
        return false;
    }
    platform::cursor().setArrow();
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

    const int count = std::min({g.MaxWords, int(xlist.size()), limits::kMaxWords});
    for (int i = 0; i < count; ++i) {
        g.words[i + 1] = xlist.at(i);
        g.clues[i + 1] = g.myDictionary ? g.myDictionary->GetDefinition(xlist.at(i))
                                        : xlist.at(i) + QStringLiteral(" is not in this Dictionary");
    }
    g.wcnt = count;
    if (closeWindow) closeWindow();

    orderLongestFirst(g);
    g.regen = 1;
    const RunReport r = resetwords2(g, random, &window);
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
    window.setWindowTitleText(QString::fromUtf16(kCreatedPuzzleTitle));
    try {
        g.MaxWords = wantedWordCount(request.countText);
        out.selection = Findwords(request.countText, request.choices, g.myDictionary.get(), random, request.xlist);
        g.MaxWords = out.selection.MaxWords;
        out.created = CreateXWord(g, window, out.selection.xlist, closeWindow, random, &out.report);
    } catch (const DictionarySearchError&) {
        platform::cursor().setArrow();
        Globals::MessageOk(AppTexts::kDictionaryError(), AppTexts::kDictionaryError3(), QString());
    }
    g.gsavecrossword = false;
    g.currentfile.clear();
    return out;
}

}  // namespace generator
