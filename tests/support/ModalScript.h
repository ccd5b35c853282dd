#pragma once
// Answers the real modal windows (file dialogs, message boxes) that come up while a piece
// of code runs, one scripted step per window in the order they appear, and records every
// window seen. A window beyond the script is recorded and closed, so a test never hangs
// on a question it did not expect.

#include <QList>
#include <QString>

#include <functional>

class QFileDialog;
class QMessageBox;
class QWidget;

namespace modal {

struct Seen {
    QString kind;           // "file dialog", "message box" or the class name
    QString text;           // a box's text and informative text, a dialog's title
    QString defaultButton;  // a box's default button caption ("" none)
};

using Step = std::function<void(QWidget&)>;

// Runs `code`, answering the modal windows it opens with `steps`; the windows seen.
QList<Seen> run(const std::function<void()>& code, QList<Step> steps);

// Steps.
// Types `name` into a file dialog's name field and presses its accept button.
Step typeName(const QString& name);
// Presses Escape in a message box.
Step pressEscape();
// Presses Return in a message box (its default button).
Step pressReturn();
// Clicks the message box button with that caption.
Step clickButton(const QString& caption);

}  // namespace modal
