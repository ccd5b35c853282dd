#pragma once
// Hands a "mailto:" link to the desktop's mail program; the results e-mail and the
// bug report go through here.

#include <QString>
#include <QUrl>

// Opens the link through the URL opener. When no mail program takes it, shows
// `message` and `explanation` in a box and returns false; true when it was handed over.
bool openMailLink(const QUrl& link, const QString& message, const QString& explanation);
