// The module routines of Globals on the running program's state and main window.
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/PlayerDocuments.h"
#include "model/PlayerWindow.h"

namespace {

// Holds the window given to setThePlayerWindow; as a function-local static it is nullptr before
// any call, whatever the order of static initialisation.
PlayerWindow*& registeredWindow()
{
    static PlayerWindow* window = nullptr;
    return window;
}

// Stands in for the main window while none is registered: takes every call quietly.
class QuietWindow final : public PlayerWindow {
public:
    void setWindowTitleText(const QString&) override {}
    // Reports 800 by 611, the base size init stores in oldx and oldy, so with no window registered
    // pscalex and pscaley come out as 800/800 = 1.0 and 611/611 = 1.0.
    int windowWidth() const override { return 800; }
    int windowHeight() const override { return 611; }
    void drawgrid() override {}
    void drawgrid1() override {}
    void SetGraphicLocation() override {}
    void invalidateCanvas() override {}
    void refreshCanvas() override {}
    void showclues() override {}
    void deleteAllClueRows() override {}
    void stopPeekTimer() override {}
    void stopRaceClock() override {}
    void setCurrentClueText(const QString&) override {}
    void setLabelTextSize(double) override {}
    void setPeekCounterText(const QString&) override {}
    void enableFileMenuItems() override {}
    void showSaveNotice() override {}
};

// Every Globals routine below goes through here, so each keeps working before the main window
// registers; the fallback is built once and shared.
PlayerWindow& window()
{
    if (PlayerWindow* w = registeredWindow()) return *w;
    static QuietWindow quiet;
    return quiet;
}

}  // namespace

// Returns nullptr while no window is registered, unlike window(), which always returns a usable
// window.
PlayerWindow* thePlayerWindow() { return registeredWindow(); }
// A fresh, independently owned quiet window on each call.
std::unique_ptr<PlayerWindow> makeQuietWindow() { return std::make_unique<QuietWindow>(); }
// The pointer is stored, not owned; passing nullptr brings back the quiet fallback.
void setThePlayerWindow(PlayerWindow* w) { registeredWindow() = w; }

// Each routine binds the window-free form to theGlobals() and the window chosen by window().
void Globals::OpenFW(const QString& path) { documents::OpenFW(theGlobals(), window(), path); }
void Globals::InitAndOpenFW(const QString& path) { documents::InitAndOpenFW(theGlobals(), window(), path); }
bool Globals::SavePZD() { return documents::SavePZD(theGlobals(), window()); }
bool Globals::SavePZD1() { return documents::SavePZD1(theGlobals(), window()); }
bool Globals::SaveAsPZD() { return documents::SaveAsPZD(theGlobals(), window()); }

void Globals::MessageOk(const QString& message, const QString& explanation, const QString& extra)
{
    messages::MessageOk(message, explanation, extra);
}

void Globals::MessageOkCancel(const QString& message, const QString& explanation, const QString& cancelSwitch)
{
    messages::MessageOkCancel(message, explanation, cancelSwitch);
}

int Globals::MessageSelect(const QString& message, const QString& explanation, const QString& cancelSwitch,
                           const QString& actionCaption, const QString& cancelCaption,
                           const QString& alternateCaption)
{
    return messages::MessageSelect(message, explanation, cancelSwitch, actionCaption, cancelCaption,
                                   alternateCaption);
}

void Globals::HandleMyError(const std::exception_ptr& error) { messages::HandleMyError(theGlobals(), error); }
