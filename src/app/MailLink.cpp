/*
 * Hands a mailto link to the platform URL opener. When that fails, it shows the given box and
 * returns false.
 */
#include "app/MailLink.h"

#include "model/Globals.h"
#include "platform/Platform.h"

bool openMailLink(const QUrl& link, const QString& message, const QString& explanation)
{
    if (platform::urls().open(link)) return true;
    Globals::MessageOk(message, explanation, QString());
    return false;
}
