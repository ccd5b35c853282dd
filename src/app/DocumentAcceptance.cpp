/*
 * Maps a document path to a verdict of player, creator or refused, and maps each verdict to its
 * MIME type and its type identifier. The test checks the ".zdptext" ending first, then the kind
 * the desktop reports, then the creator endings. For a refused document both maps return an empty
 * string.
 */
#include "app/DocumentAcceptance.h"

#include "app/AppConfig.h"
#include "platform/Platform.h"

#include <QFileInfo>

namespace documents {

QString playerKindName() { return QStringLiteral("Rudozeziz Ozezoz Ivov"); }

QString mimeType(Accepted kind)
{
    switch (kind) {
    case Accepted::Player: return QStringLiteral("application/x-zandor-player");
    case Accepted::Creator: return QStringLiteral("application/x-zandor-puzzle");
    case Accepted::No: break;
    }
    return {};
}

QString typeIdentifier(Accepted kind)
{
    switch (kind) {
    case Accepted::Player: return config::publisherId() + QStringLiteral(".zdptext");
    case Accepted::Creator: return config::publisherId() + QStringLiteral(".zdqtext");
    case Accepted::No: break;
    }
    return {};
}

namespace {
// The last n characters of the name, upper-cased (the whole name when shorter).
QString ending(const QString& name, int n) { return name.right(n).toUpper(); }
}  // namespace

// Example: "Puzzle.ZdqText" fails the ".ZDPTEXT" check and triggers the kind query. If the kind
// differs from playerKindName, the ".ZDQTEXT" ending makes it Creator. "a.zd5" ends in ".ZD5" and
// is also Creator.
Accepted accept(const QString& path, platform::FileKind& kinds)
{
    const QString name = QFileInfo(path).fileName();
    // A path with no file name part, such as one ending in "/", is refused before the kind query
    // runs.
    if (name.isEmpty()) return Accepted::No;
    if (ending(name, 8) == QLatin1String(".ZDPTEXT")) return Accepted::Player;
    if (kinds.kindOf(path).compare(playerKindName(), Qt::CaseInsensitive) == 0) return Accepted::Player;
    if (ending(name, 8) == QLatin1String(".ZDQTEXT")) return Accepted::Creator;
    const QString four = ending(name, 4);
    if (four == QLatin1String(".ZD6") || four == QLatin1String(".ZD5") || four == QLatin1String(".ZDP"))
        return Accepted::Creator;
    return Accepted::No;
}

Accepted accept(const QString& path) { return accept(path, platform::fileKind()); }

}  // namespace documents
