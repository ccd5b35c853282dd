/*
 * Provides the painter-backed surface over a paged device, a PDF backend whose dialogs answer from
 * its Options, and the process-wide backend factory. A PagedDeviceSurface begins its QPainter in
 * the constructor and scales it so one unit is one point. release ends the painter and, when the
 * device is owned, deletes it; the destructor calls release. PdfPrintBackend::start builds a
 * QPdfWriter from the options and wraps it in a PdfSurface that reports the page range and a
 * scripted cancel. makePrintBackend uses the installed factory and otherwise falls back to a
 * default PDF backend.
 */
#include "printing/PageSurface.h"

#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPageSize>

#include <utility>

namespace printing {

// ---- PagedDeviceSurface ------------------------------------------------------------------

PagedDeviceSurface::PagedDeviceSurface(QPagedPaintDevice* device, bool owned)
    : device_(device), owned_(owned), painter_(std::make_unique<QPainter>())
{
    // A null device or a failed begin drops the painter, which isActive then reports as false.
    if (device_ && painter_->begin(device_)) {
        setupPainter();
    } else {
        painter_.reset();
    }
}

PagedDeviceSurface::~PagedDeviceSurface() { release(); }

void PagedDeviceSurface::setupPainter()
{
    // One unit = one point, origin at the printable area's top-left corner.
    const double sx = device_->logicalDpiX() / double(kUnitsPerInch);
    const double sy = device_->logicalDpiY() / double(kUnitsPerInch);
    // Resets the transform before scaling, so repeated setup does not compound.
    painter_->resetTransform();
    // Scales by dots per point; a 1200-dpi device gives about 16.67, and the PDF writer's 72 gives
    // 1.
    painter_->scale(sx, sy);
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPainter* PagedDeviceSurface::painter() { return painter_.get(); }

bool PagedDeviceSurface::isActive() const { return painter_ != nullptr; }

bool PagedDeviceSurface::newPage()
{
    if (!painter_ || !device_) return false;
    // QPagedPaintDevice::newPage keeps the painter's state, transform included.
    return device_->newPage();
}

void PagedDeviceSurface::release()
{
    if (painter_) {
        // Ends the painter before any owned device is deleted, since the painter still refers to
        // it.
        painter_->end();
        painter_.reset();
    }
    if (owned_) {
        delete device_;
        // Clears owned_ so that a second release, such as the destructor's, deletes nothing.
        owned_ = false;
    }
    device_ = nullptr;
}

QSizeF PagedDeviceSurface::paperSize() const
{
    if (!device_) return {};
    // Reports sizes from the device's page layout in points, the same unit the painter uses.
    return device_->pageLayout().fullRectPoints().size();
}

QRectF PagedDeviceSurface::printableRect() const
{
    if (!device_) return {};
    return device_->pageLayout().paintRectPoints();
}

// ---- PdfPrintBackend ---------------------------------------------------------------------

namespace {

class PdfSurface final : public PagedDeviceSurface {
public:
    PdfSurface(QPdfWriter* writer, const PdfPrintBackend::Options& options)
        : PagedDeviceSurface(writer, true), options_(options)
    {
    }
    int firstPage() const override { return options_.firstPage; }
    int lastPage() const override { return options_.lastPage; }
    bool newPage() override
    {
        const bool ok = PagedDeviceSurface::newPage();
        // Sheets are counted from 1. With cancelAfterPages 3, cancel is reported after the second
        // successful newPage.
        if (ok) ++sheets_;
        return ok;
    }
    bool cancelRequested() override
    {
        // A cancelAfterPages of 0 or less never cancels.
        return options_.cancelAfterPages > 0 && sheets_ >= options_.cancelAfterPages;
    }

private:
    PdfPrintBackend::Options options_;
    int sheets_ = 1;
};

}  // namespace

QPageLayout PdfPrintBackend::defaultLayout()
{
    // Letter portrait, with 18-point (0.25 inch) margins on every side.
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                       QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}

PdfPrintBackend::PdfPrintBackend(Options options) : options_(std::move(options))
{
    // A default-constructed QPageLayout is invalid, so Options{} ends up with the Letter layout.
    if (!options_.layout.isValid()) options_.layout = defaultLayout();
}

QSizeF PdfPrintBackend::paperSize() const { return options_.layout.fullRectPoints().size(); }

QRectF PdfPrintBackend::printableRect() const { return options_.layout.paintRectPoints(); }

bool PdfPrintBackend::pageSetupDialog(QObject*)
{
    ++pageSetupDialogs;
    // Both the backend's own count and the shared count rise; counters may be null.
    if (options_.counters) ++options_.counters->pageSetupDialogs;
    return options_.confirmPageSetup;
}

std::unique_ptr<PageSurface> PdfPrintBackend::startWithDialog(QObject*)
{
    ++printDialogs;
    if (options_.counters) ++options_.counters->printDialogs;
    if (options_.cancelPrintDialog) return nullptr;
    return start();
}

std::unique_ptr<PageSurface> PdfPrintBackend::start()
{
    QString path = options_.path;
    // With an empty path the file is written into the system temp directory.
    if (path.isEmpty()) path = QDir::temp().filePath(QStringLiteral("zandorplayer-print.pdf"));
    auto* writer = new QPdfWriter(path);
    writer->setPageLayout(options_.layout);
    // A resolution of 72 makes the surface's scale exactly 1.
    writer->setResolution(kUnitsPerInch);
    writer->setCreator(QStringLiteral("Zuzedavev Zandor Player"));
    auto surface = std::make_unique<PdfSurface>(writer, options_);
    // When the painter cannot begin, the surface is dropped and null is returned.
    if (!surface->isActive()) return nullptr;
    return surface;
}

// ---- Factory -----------------------------------------------------------------------------

namespace {
PrintBackendFactory& factory()
{
    // Function-local static, built on first use.
    static PrintBackendFactory f;
    return f;
}
}  // namespace

void setPrintBackendFactory(PrintBackendFactory f) { factory() = std::move(f); }

bool hasPrintBackendFactory() { return bool(factory()); }

std::unique_ptr<PrintBackend> makePrintBackend()
{
    if (const PrintBackendFactory& make = factory()) {
        // A factory that returns null also leads to the default PDF backend.
        if (auto backend = make()) return backend;
    }
    return std::make_unique<PdfPrintBackend>(PdfPrintBackend::Options{});
}

}  // namespace printing
