// Start-up of Zuzedavev Zandor Player: the puzzle state, the application object with
// its version data, the desktop services, the main window (which builds its menu bar,
// controls and toolbar and runs its Open handler), the application's Open handler,
// the documents handed over on the command line, then the event loop.
#include "app/App.h"
#include "app/PlayerWnd.h"
#include "app/Translations.h"
#include "model/Globals.h"
#include "platform/qt/QtPlatform.h"
#include "printing/ui/QtPrintBackend.h"

#include <QTimer>

int main(int argc, char** argv)
{
    // The module state with its fixed bounds.
    theGlobals();
    // High-resolution displays: Qt scales by the screen's factor; keep fractional
    // factors exact rather than rounded.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The application object and its version data (the document types are plain
    // values that need no registering).
    App app(argc, argv);
    // The catalogues of the user's language, before any text is shown.
    installTranslations(QLocale::system());
    platform::QtPlatform qtPlatform;
    platform::install(qtPlatform.services());
    printing::installPrinterBackend();
    // The main window, built on first request, then the application's Open handler.
    runGuarded([] { PlayerWnd::instance(); });
    runGuarded([&app] { app.Event_Open(); });
    // Documents handed over by the desktop (the .desktop file's %F), once the loop runs.
    const QStringList documents = App::documentArguments(QCoreApplication::arguments());
    QTimer::singleShot(0, &app, [documents] {
        for (const QString& file : documents) runGuarded([&] { App::Event_OpenDocument(file); });
    });
    // The event loop.
    const int code = app.exec();
    delete PlayerWnd::existing();
    return code;
}
