#include "platform/UrlHandler.h"

namespace platform {

QString handlerFromQuery(const QByteArray& output)
{
    for (const QByteArray& line : output.split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        if (!name.isEmpty()) return name;
    }
    return {};
}

QStringList fallbackBrowsers(const QString& browserVariable)
{
    QStringList out;
    for (const QString& entry : browserVariable.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // "firefox %s", "/usr/bin/lynx": the program is the first word.
        const QString program = entry.trimmed().section(QLatin1Char(' '), 0, 0);
        if (!program.isEmpty() && program != QLatin1String("xdg-open")) out << program;
    }
    out << QStringLiteral("x-www-browser") << QStringLiteral("www-browser");
    return out;
}

}  // namespace platform
