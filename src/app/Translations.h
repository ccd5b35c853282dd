#pragma once
// The translations of the user-interface language, installed at start-up: the player's
// own catalogue (zzp_<language>.qm among its resources, looked up under the keys of the
// text table) and Qt's own catalogue of its dialogs (qtbase_<language>.qm of the
// system's Qt). Without a catalogue for the language nothing is installed and every text
// keeps its English default.

#include <QList>
#include <QLocale>
#include <QString>

class QTranslator;

// The folder of the player's own catalogues among its resources.
inline constexpr char kOwnTranslationsFolder[] = ":/translations";

// Installs on the application the catalogues found for `locale` (its languages in the
// user's order of preference) in `ownFolder` and `qtFolder`; returns the translators
// installed, which belong to the application.
QList<QTranslator*> installTranslations(const QLocale& locale,
                                        const QString& ownFolder = QString::fromLatin1(kOwnTranslationsFolder),
                                        const QString& qtFolder = QString());
