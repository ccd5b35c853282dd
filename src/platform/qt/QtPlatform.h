#pragma once
// The real desktop services on Qt: message boxes and file dialogs, the cursor, speech
// (QTextToSpeech), the URL opener, entropy-seeded random numbers, the locale, palette
// appearance, the screen, the standard folders and the MIME database.

#include "platform/Platform.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace platform {

class QtPlatform {
public:
    QtPlatform();
    ~QtPlatform();
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    // The window that sheets attach to (the main window).
    static void setSheetParent(QWidget* window);
    static QWidget* sheetParent();

    Services services() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace platform
