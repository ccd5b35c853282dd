#pragma once
// The acceptance test for puzzle documents that arrive from the desktop (the command
// line, a drop on the main window or on its grid frame): a player document by its
// name's ending ".zdptext" or by the kind the desktop reports for it, else a creator
// document by ".zdqtext", ".zd6", ".zd5" or ".zdp". Letter case never matters.

#include <QString>

namespace platform {
class FileKind;
}

namespace documents {

// Display name of the player-document kind, as the desktop reports it.
QString playerKindName();

enum class Accepted { No, Player, Creator };

// The desktop's names of the two document types (shared-mime-info, see
// resources/desktop/zandorplayer.xml) and their type identifiers under the publisher's
// reverse-domain prefix ("<prefix>.zdptext", "<prefix>.zdqtext").
QString mimeType(Accepted kind);
QString typeIdentifier(Accepted kind);

// Runs the test on the file at `path`. The kind query is asked only when the name
// does not end in ".zdptext".
Accepted accept(const QString& path, platform::FileKind& kinds);
// The same with the installed platform services.
Accepted accept(const QString& path);

}  // namespace documents
