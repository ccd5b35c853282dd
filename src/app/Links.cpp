/*
 * Hands a link to the platform URL opener, and shows the given message box when it fails.
 * openWebPage fills that box with the web-page texts and the address.
 */
#include "app/Links.h"

#include "model/Globals.h"
#include "platform/Platform.h"
#include "texts/AppTexts.h"

bool openLink(const QUrl& link, const QString& message, const QString& explanation)
{
    if (platform::urls().open(link)) return true;
    Globals::MessageOk(message, explanation, QString());
    return false;
}

bool openWebPage(const QUrl& page)
{
    return openLink(page, AppTexts::kWebPageFailed(), AppTexts::kWebPageFailed1().arg(page.toString()));
}
