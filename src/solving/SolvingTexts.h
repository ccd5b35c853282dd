#pragma once
// The texts and message boxes of the solving code.

#include "platform/Platform.h"
#include "texts/AppTexts.h"

#include <QString>

namespace solving {

// A message box with one "OK" button.
inline void messageOk(const QString& message, const QString& explanation)
{
    platform::MessageSpec spec;
    spec.message = message;
    spec.explanation = explanation;
    spec.actionCaption = AppTexts::kManualOK();
    platform::dialogs().message(spec);
}

// A message box with "OK" (true) and "Cancel".
inline bool confirmOkCancel(const QString& message, const QString& explanation)
{
    platform::MessageSpec spec;
    spec.message = message;
    spec.explanation = explanation;
    spec.actionCaption = AppTexts::kManualOK();
    spec.alternateCaption = AppTexts::kCancel();
    spec.showAlternate = true;
    return platform::dialogs().message(spec) == platform::MsgButton::Action;
}

}  // namespace solving
