/*
 * Returns the first line of the query output that is non-blank once trimmed, or "" when there is
 * none.
 */
#include "platform/MailHandler.h"

namespace platform {

QString mailHandlerFromQuery(const QByteArray& output)
{
    for (const QByteArray& line : output.split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        if (!name.isEmpty()) return name;
    }
    return {};
}

}  // namespace platform
