#pragma once
// The language of the user's locale for the dictionary choice: the part of the
// platform's locale identifier before "_" ("fr" for "fr_FR"), with a notice for the
// locales whose dictionaries the player lacks. Globals.FindLocale.

#include <QString>

QString FindLocale();
