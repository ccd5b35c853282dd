#pragma once
// Configuration values of this build: the publisher's identity and addresses and the
// texts of the About window. The defaults are neutral; a distributor sets them when
// configuring the build (cmake -DZZP_PUBLISHER_ID=com.example -DZZP_HOME_PAGE=...;
// see the top-level CMakeLists.txt), which defines the macros below.

#include <QString>

#ifndef ZZP_PUBLISHER_ID
#define ZZP_PUBLISHER_ID "org.example"
#endif
#ifndef ZZP_HOME_PAGE
#define ZZP_HOME_PAGE "https://www.example.org"
#endif
#ifndef ZZP_SUPPORT_EMAIL
#define ZZP_SUPPORT_EMAIL "support@example.org"
#endif
#ifndef ZZP_PROGRAMMER
#define ZZP_PROGRAMMER "The Zandor Player developers"
#endif

namespace config {

// Reverse-domain prefix of the two document type identifiers ("<prefix>.zdptext").
inline QString publisherId() { return QStringLiteral(ZZP_PUBLISHER_ID); }
// The publisher's home page, https, without a trailing "/".
inline QString homePage()
{
    QString page = QStringLiteral(ZZP_HOME_PAGE);
    while (page.endsWith(QLatin1Char('/'))) page.chop(1);
    return page;
}
// Recipient of the bug-report e-mail.
inline QString supportEmail() { return QStringLiteral(ZZP_SUPPORT_EMAIL); }
// The About window's rights notice (centred lines) and the programmer's name.
inline QString rightsNotice()
{
    return QStringLiteral("Plays crosswords made with\nZuzedavev Zandor.\n\n"
                          "Copyright \u00A9 " ZZP_PROGRAMMER ".\nAll rights reserved.");
}
inline QString programmer() { return QStringLiteral(ZZP_PROGRAMMER); }

// Name of the installed .desktop file, without ".desktop".
inline QString desktopFileName() { return QStringLiteral("zandorplayer"); }

}  // namespace config
