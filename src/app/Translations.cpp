/*
 * Tries the player's catalogue first and Qt's second. For each one it creates a translator owned
 * by the application and keeps it only if loading and installing both succeed; otherwise it
 * deletes it. With no application object, it installs nothing.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QList<QTranslator*> installTranslations(const QLocale& locale, const QString& ownFolder, const QString& qtFolder)
{
    QList<QTranslator*> installed;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return installed;
    // An empty folder means the system Qt's translations path.
    const QString qtPath = qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtFolder;
    const std::pair<QString, QString> catalogues[] = {
        {QStringLiteral("zzp"), ownFolder},
        {QStringLiteral("qtbase"), qtPath},
    };
    for (const auto& [name, folder] : catalogues) {
        auto* translator = new QTranslator(app);
        // load tries each of the locale's languages in turn, for example zzp_de_DE and then
        // zzp_de.
        if (translator->load(locale, name, QStringLiteral("_"), folder) && QCoreApplication::installTranslator(translator))
            installed << translator;
        else
            delete translator;
    }
    return installed;
}
