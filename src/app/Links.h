#pragma once
// Hands a link to the desktop: "mailto:" links to the mail program (the results e-mail,
// the bug report), web addresses to the web browser (the Help menu, the About window).

#include <QString>
#include <QUrl>

// Opens the link through the URL opener. When nothing takes it, shows `message` and
// `explanation` in a box and returns false; true when it was handed over.
bool openLink(const QUrl& link, const QString& message, const QString& explanation);

// A web page: when no browser takes it, the box says so and names the address.
bool openWebPage(const QUrl& page);
