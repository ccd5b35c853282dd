/*
 * Prints through a QPrinter that lives as long as the backend. The setup string sets and records
 * its page layout, the two dialogs edit it, and start wraps it in a page surface for one job.
 * installPrinterBackend registers a factory, so each new Printer gets its own backend.
 */
#include "printing/ui/QtPrintBackend.h"

#include "app/PageSetupString.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QWidget>

namespace printing {

namespace {

class PrinterSurface final : public PagedDeviceSurface {
public:
    explicit PrinterSurface(QPrinter* printer) : PagedDeviceSurface(printer, false), printer_(printer) {}
    // QPrinter reports 0 when no range was chosen, which here means every page: 1 to 9999, as the
    // print dialog allows.
    int firstPage() const override { return printer_->fromPage() > 0 ? printer_->fromPage() : 1; }
    int lastPage() const override { return printer_->toPage() > 0 ? printer_->toPage() : 9999; }
    bool cancelRequested() override { return printer_->printerState() == QPrinter::Aborted; }

private:
    QPrinter* printer_;
};

QWidget* widgetOf(QObject* parent)
{
    // The nearest widget up the parent chain gives the dialog's window; with none, the dialog has
    // no parent and is application-modal.
    for (QObject* o = parent; o; o = o->parent()) {
        if (auto* w = qobject_cast<QWidget*>(o)) return w->window();
    }
    return nullptr;
}

}  // namespace

QtPrintBackend::QtPrintBackend() : printer_(QPrinter::HighResolution) {}

QString QtPrintBackend::setupString() const { return setup_; }

void QtPrintBackend::setSetupString(const QString& setup)
{
    setup_ = setup;
    // An empty string leaves the printer's current layout.
    if (!setup.isEmpty()) printer_.setPageLayout(pagesetup::fromString(setup));
}

QSizeF QtPrintBackend::paperSize() const { return printer_.pageLayout().fullRectPoints().size(); }

QRectF QtPrintBackend::printableRect() const { return printer_.pageLayout().paintRectPoints(); }

bool QtPrintBackend::pageSetupDialog(QObject* parent)
{
    QPageSetupDialog dialog(&printer_, widgetOf(parent));
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The setup string changes only on OK.
    setup_ = pagesetup::toString(printer_.pageLayout());
    return true;
}

std::unique_ptr<PageSurface> QtPrintBackend::startWithDialog(QObject* parent)
{
    QPrintDialog dialog(&printer_, widgetOf(parent));
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, 9999);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return start();
}

std::unique_ptr<PageSurface> QtPrintBackend::start()
{
    auto surface = std::make_unique<PrinterSurface>(&printer_);
    // A printer that cannot begin the job gives nullptr, just as a cancelled print dialog does.
    if (!surface->isActive()) return nullptr;
    return surface;
}

void installPrinterBackend()
{
    setPrintBackendFactory([] { return std::make_unique<QtPrintBackend>(); });
}

}  // namespace printing
