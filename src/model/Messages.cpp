#include "model/Messages.h"

#include "model/Errors.h"
#include "platform/Platform.h"
#include "texts/AppTexts.h"

namespace messages {
namespace {

platform::MessageSpec noteBox(const QString& message, const QString& explanation)
{
    platform::MessageSpec spec;
    spec.message = message;
    spec.explanation = explanation;
    spec.icon = platform::Icon::Note;
    spec.modality = platform::Modality::Application;
    return spec;
}

}  // namespace

void MessageOk(const QString& message, const QString& explanation, const QString& extra)
{
    platform::MessageSpec spec = noteBox(message, explanation);
    spec.actionCaption = AppTexts::kManualOK();
    if (!extra.isEmpty()) spec.cancelCaption = AppTexts::kCancel();  // captioned, never shown
    spec.showCancel = false;
    platform::dialogs().message(spec);
}

void MessageOkCancel(const QString& message, const QString& explanation, const QString& cancelSwitch)
{
    platform::MessageSpec spec = noteBox(message, explanation);
    spec.actionCaption = AppTexts::kManualOK();
    if (!cancelSwitch.isEmpty()) {
        spec.cancelCaption = AppTexts::kCancel();
        spec.showCancel = true;
    }
    platform::dialogs().message(spec);
}

int MessageSelect(const QString& message, const QString& explanation, const QString& cancelSwitch,
                  const QString& actionCaption, const QString& cancelCaption,
                  const QString& alternateCaption)
{
    platform::MessageSpec spec = noteBox(message, explanation);
    spec.actionCaption = actionCaption;
    if (!cancelSwitch.isEmpty()) {
        spec.cancelCaption = cancelCaption;
        spec.showCancel = true;
    }
    spec.alternateCaption = alternateCaption;
    spec.showAlternate = true;
    switch (platform::dialogs().message(spec)) {
    case platform::MsgButton::Action: return 1;
    case platform::MsgButton::Cancel: return 2;
    case platform::MsgButton::Alternate: return 3;
    default: return 0;
    }
}

QString errorReportText(const QString& module, const std::exception_ptr& error)
{
    const QChar cr(13);
    return QStringLiteral("An error occurred.") + cr + cr + QStringLiteral("Type: ") +
           errors::errorKindName(error) + cr + QStringLiteral("Module: ") + module + cr +
           QStringLiteral("Message: ") + errors::errorMessage(error) + cr;
}

void HandleMyError(const Globals& g, const std::exception_ptr& error)
{
    platform::dialogs().simpleMessage(errorReportText(g.rsMyModule, error));
}

}  // namespace messages
