#pragma once
// The message boxes and the error report of the player, built on platform::dialogs().
// Globals::MessageOk and its companions (model/Globals.h) call these.

#include "model/Globals.h"

#include <exception>

namespace messages {

// Application-modal box with the note icon and the one button "OK" (AppTexts::kManualOK).
// A non-empty extra captions a Cancel button that stays hidden.
void MessageOk(const QString& message, const QString& explanation, const QString& extra);
// As MessageOk; a non-empty cancelSwitch shows the Cancel button (AppTexts::kCancel).
// Which button closed the box is not reported.
void MessageOkCancel(const QString& message, const QString& explanation, const QString& cancelSwitch);
// Action button with actionCaption, Cancel button with cancelCaption when cancelSwitch is
// not empty, alternate button with alternateCaption always. 1 action, 2 cancel,
// 3 alternate, 0 anything else.
int MessageSelect(const QString& message, const QString& explanation, const QString& cancelSwitch,
                  const QString& actionCaption, const QString& cancelCaption,
                  const QString& alternateCaption);

// "An error occurred.", CR, CR, "Type: " kind, CR, "Module: " module, CR, "Message: "
// message, CR.
QString errorReportText(const QString& module, const std::exception_ptr& error);
// Shows errorReportText(g.rsMyModule, error) in the platform's simple message box.
void HandleMyError(const Globals& g, const std::exception_ptr& error);

}  // namespace messages
