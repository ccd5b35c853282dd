/*
 * Answers modal windows from a polling timer. run books a first poll and then runs the code, whose
 * modal loops keep delivering timer events. Each poll books the next one and looks at the active
 * modal widget. When that widget is new, the poll records a description and applies the next
 * scripted step, or closes the window when no steps remain. Answered windows are remembered, and
 * one still up more than three seconds later fails the test and is closed. The Driver is shared
 * through a shared_ptr, so it outlives run if a booked poll fires afterwards, and done stops that
 * chain.
 */
#include "ModalScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace modal {
namespace {

struct Driver {
    QList<Step> steps;
    QList<Seen> seen;
    QList<QPointer<QWidget>> answered;
    // Invalid while no answered window is pending; it is started at the first poll that finds one
    // still up.
    QElapsedTimer stillUp;  // since an answered window was last seen still up
    bool done = false;
};

Seen describe(QWidget& window)
{
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        // The default button's caption is recorded so tests can check which button Return would
        // press.
        QPushButton* preferred = box->defaultButton();
        return {QStringLiteral("message box"), box->text() + QLatin1Char('|') + box->informativeText(),
                preferred ? preferred->text() : QString()};
    }
    if (qobject_cast<QFileDialog*>(&window)) return {QStringLiteral("file dialog"), window.windowTitle(), {}};
    return {QString::fromLatin1(window.metaObject()->className()), window.windowTitle(), {}};
}

void closeWindow(QWidget& window)
{
    // A dialog is rejected so that its exec returns; any other widget is only closed.
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->reject();
    else
        window.close();
}

void poll(const std::shared_ptr<Driver>& d)
{
    if (d->done) return;
    // The next look is booked first, so it also runs inside a window this step opens.
    QTimer::singleShot(10, [d] { poll(d); });
    QWidget* window = QApplication::activeModalWidget();
    // With nothing modal, or a hidden window, this poll does nothing and waits for the next look.
    if (!window || !window->isVisible()) return;
    // A QPointer to a destroyed window reads as null and never matches.
    for (const QPointer<QWidget>& w : d->answered) {
        if (w != window) continue;
        // Answered, yet still up (its step did not close it): give up on it.
        if (!d->stillUp.isValid()) d->stillUp.start();
        if (d->stillUp.elapsed() > 3000) {
            ADD_FAILURE() << "a " << describe(*window).kind.toStdString() << " stayed up after its step";
            d->stillUp.invalidate();
            closeWindow(*window);
        }
        return;
    }
    d->stillUp.invalidate();
    d->answered << window;
    d->seen << describe(*window);
    if (d->steps.isEmpty()) {
        closeWindow(*window);
        return;
    }
    // The step is taken off the list before it runs, so a window it opens in turn gets the
    // following step.
    const Step step = d->steps.takeFirst();
    step(*window);
}

// A key as the user presses it: to the widget with the focus in that window.
void key(QWidget& window, int code)
{
    // Without a focus child, the key goes to the window itself.
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

}  // namespace

QList<Seen> run(const std::function<void()>& code, QList<Step> steps)
{
    auto d = std::make_shared<Driver>();
    d->steps = std::move(steps);
    QTimer::singleShot(0, [d] { poll(d); });
    code();
    // A poll that is already booked sees done and stops booking further looks.
    d->done = true;
    EXPECT_TRUE(d->steps.isEmpty()) << d->steps.size() << " scripted window(s) never came up";
    return d->seen;
}

Step typeName(const QString& name)
{
    return [name](QWidget& window) {
        auto* dialog = qobject_cast<QFileDialog*>(&window);
        auto* edit = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
        QAbstractButton* accept = nullptr;
        // When several buttons have the accept role, the last one found is used.
        if (buttons)
            for (QAbstractButton* b : buttons->buttons())
                if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole) accept = b;
        if (!edit || !accept) {
            ADD_FAILURE() << "expected Qt's file dialog, got " << window.metaObject()->className();
            closeWindow(window);
            return;
        }
        edit->setText(name);
        accept->click();
    };
}

Step pressEscape()
{
    return [](QWidget& window) { key(window, Qt::Key_Escape); };
}

Step pressReturn()
{
    return [](QWidget& window) { key(window, Qt::Key_Return); };
}

Step clickButton(const QString& caption)
{
    return [caption](QWidget& window) {
        // Only visible buttons match, so hidden buttons with the same caption are skipped.
        for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
            if (b->text() == caption && b->isVisible()) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button " << caption.toStdString();
        closeWindow(window);
    };
}

}  // namespace modal
