#pragma once
// The application object: version data, documents handed over by the desktop, and
// the last-resort handler of errors that nothing else caught. Derives from AppTexts so
// widget code reads its texts as App::kCancel().

#include "texts/AppTexts.h"

#include <QApplication>
#include <QStringList>

#include <functional>

class App : public QApplication, public AppTexts {
    Q_OBJECT
public:
    App(int& argc, char** argv);

    // Version data.
    static constexpr int kMajorVersion = 7;
    static constexpr int kMinorVersion = 0;
    static constexpr int kFixVersion = 3;
    static QString versionNumber();   // "7.0.3"
    static QString longVersion();     // "Zuzedavev Zandor Player V7"
    static QString shortVersion();    // "Zuzedavev Zandor Player V7.0"

    // Raised once the application has started: quit with the last window, show the
    // main window.
    void Event_Open();

    // A document handed over by the desktop (command line, file-open event): opened
    // when it passes the acceptance test, else refused with "Invalid File Error"; a file
    // that is not there is named in "File Not Found".
    static void Event_OpenDocument(const QString& file);
    // The document paths among the program's arguments (everything after the
    // program's name that is not an option of Qt's own).
    static QStringList documentArguments(const QStringList& arguments);

    // An error that no handler caught: shows "Unexpected Error." and lets the program
    // go on. Always returns true.
    static bool Event_UnhandledException();
    static QString unexpectedErrorMessage() { return QStringLiteral("Unexpected Error."); }
    static QString unexpectedErrorExplanation()
    {
        return QStringLiteral(
            "You may be able to continue working, but your crossword may be lost or might be corrupt (8)");
    }

    // Delivers every event inside a catch-all, so an error thrown from any handler
    // reaches Event_UnhandledException and the event loop goes on.
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
};

// Runs `work` and hands any error it throws to App::Event_UnhandledException; the
// boundary of every command, tool and timer handler.
void runGuarded(const std::function<void()>& work);
