#pragma once
// The platform's printing for the page engine: a QPrinter with its page setup, the
// page-setup dialog, the print dialog (page range, cancel) and the job's surface.
// The setup string is the one of File > Page Setup (app/PageSetupString.h).

#include "printing/PageSurface.h"

#include <QPrinter>

namespace printing {

class QtPrintBackend final : public PrintBackend {
public:
    QtPrintBackend();
    QString setupString() const override;
    void setSetupString(const QString& setup) override;
    QSizeF paperSize() const override;
    QRectF printableRect() const override;
    bool pageSetupDialog(QObject* parent) override;
    // The surface draws on this backend's QPrinter: it must not outlive the backend
    // (a Page or Graphics goes before the Printer that made it).
    std::unique_ptr<PageSurface> startWithDialog(QObject* parent) override;
    std::unique_ptr<PageSurface> start() override;

    QPrinter& printer() { return printer_; }

private:
    QPrinter printer_;
    QString setup_;
};

// Makes every new Printer of the program print through QPrinter (called at start-up).
void installPrinterBackend();

}  // namespace printing
