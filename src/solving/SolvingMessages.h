#pragma once
// The message boxes of the solving code, on the player's message helpers.

#include "model/Messages.h"
#include "texts/AppTexts.h"

#include <QString>

namespace solving {

// A message box with one "OK" button.
inline void messageOk(const QString& message, const QString& explanation)
{
    messages::MessageOk(message, explanation, QString());
}

// A message box with "OK" (true) and "Cancel".
inline bool confirmOkCancel(const QString& message, const QString& explanation)
{
    return messages::MessageSelect(message, explanation, QString(), AppTexts::kManualOK(), QString(),
                                   AppTexts::kCancel()) == 1;
}

}  // namespace solving
