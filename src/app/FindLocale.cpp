/*
 * Reduces the platform locale identifier to a language code, such as "fr" for "fr_FR". A notice is
 * shown for Chinese and Brazilian Portuguese, for bare two-letter codes, and for any other
 * identifier without "_".
 */
#include "app/FindLocale.h"

#include "model/Globals.h"
#include "platform/Platform.h"

QString FindLocale()
{
    QString id = platform::locale().name();
    // A modifier after "@" is dropped first, so "sr_RS@latin" yields "sr".
    const int at = id.indexOf(QLatin1Char('@'));
    if (at >= 0) id = id.left(at);
    auto startsWith = [&id](const char* prefix) { return id.startsWith(QLatin1String(prefix), Qt::CaseInsensitive); };
    // These identifiers are returned whole after the notice and not cut at "_": "zh_CN" stays
    // "zh_CN".
    if (startsWith("zh_CN") || startsWith("zh-Hans") || startsWith("zh_TW") || startsWith("zh-Hant") ||
        startsWith("zh") || startsWith("pt_BR")) {
        Globals::MessageOk(QStringLiteral("Current Languages and Dictionaries Avaliable are"),
                           QStringLiteral("English and French"), QString());
        return id;
    }
    const int underscore = id.indexOf(QLatin1Char('_'));
    if (underscore >= 0) return id.left(underscore);
    if (id.length() == 2) {
        Globals::MessageOk(QStringLiteral("Unknown Language"), id, QString());
        return id;
    }
    Globals::MessageOk(QStringLiteral("I don't know what country you are in??"),
                       QStringLiteral("Please select a different language."), QString());
    return id;
}
