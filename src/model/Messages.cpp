/*
 * Builds platform message requests for the player's boxes and error report and hands them to
 * platform::dialogs(). Each of the three box routines starts from noteBox, the note icon with
 * application modality, and they differ only in which buttons they caption and show. MessageSelect
 * maps the pressed button to 1, 2, 3 or 0. The error report is plain text, shown through the
 * simple message box and not through noteBox.
 */
#include "model/Messages.h"

#include "model/Errors.h"
#include "platform/Platform.h"
#include "texts/AppTexts.h"

namespace messages {
namespace {

platform::MessageSpec noteBox(const QString& message, const QString& explanation)
{
    platform::MessageSpec request;
    request.message = message;
    request.explanation = explanation;
    request.icon = platform::Icon::Note;
    request.modality = platform::Modality::Application;
    return request;
}

}  // namespace

void MessageOk(const QString& message, const QString& explanation, const QString& extra)
{
    platform::MessageSpec request = noteBox(message, explanation);
    request.actionCaption = AppTexts::kManualOK();
    if (!extra.isEmpty()) request.cancelCaption = AppTexts::kCancel();  // captioned, never shown
    request.showCancel = false;
    platform::dialogs().message(request);
}

void MessageOkCancel(const QString& message, const QString& explanation, const QString& cancelSwitch)
{
    platform::MessageSpec request = noteBox(message, explanation);
    request.actionCaption = AppTexts::kManualOK();
    if (!cancelSwitch.isEmpty()) {
        request.cancelCaption = AppTexts::kCancel();
        request.showCancel = true;
    }
    platform::dialogs().message(request);
}

int MessageSelect(const QString& message, const QString& explanation, const QString& cancelSwitch,
                  const QString& actionCaption, const QString& cancelCaption,
                  const QString& alternateCaption)
{
    platform::MessageSpec request = noteBox(message, explanation);
    request.actionCaption = actionCaption;
    if (!cancelSwitch.isEmpty()) {
        request.cancelCaption = cancelCaption;
        request.showCancel = true;
    }
    // The alternate button is shown whatever cancelSwitch holds, so the box has two or three
    // buttons.
    request.alternateCaption = alternateCaption;
    request.showAlternate = true;
    switch (platform::dialogs().message(request)) {
    case platform::MsgButton::Action: return 1;
    case platform::MsgButton::Cancel: return 2;
    case platform::MsgButton::Alternate: return 3;
    default: return 0;
    }
}

QString errorReportText(const QString& module, const std::exception_ptr& error)
{
    // Character 13 is a carriage return; two in a row leave a blank line under the heading.
    const QChar cr(13);
    return QStringLiteral("An error occurred.") + cr + cr + QStringLiteral("Type: ") +
           errors::errorKindName(error) + cr + QStringLiteral("Module: ") + module + cr +
           QStringLiteral("Message: ") + errors::errorMessage(error) + cr;
}

void HandleMyError(const Globals& g, const std::exception_ptr& error)
{
    // Reports whatever routine name g.rsMyModule holds at the moment of the call; newfw, for
    // example, sets it to "Newfw" before its work.
    platform::dialogs().simpleMessage(errorReportText(g.rsMyModule, error));
}

}  // namespace messages
