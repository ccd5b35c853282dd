#pragma once
// What a print job draws on, and the platform's printing behind it.
//
// A PageSurface is one job's output: a QPainter on the current sheet, set up so that
// one unit is 1/72 inch with the origin at the top-left corner of the printable area,
// and a way to move on to a new sheet. Releasing it hands the job to the printer (or
// closes the PDF file). A PrintBackend is the printer setup of one Printer: its setup
// string, the page-setup and print dialogs, and starting a job.
//
// The window-free engine only sees these two interfaces. The product installs a
// QPrinter backend (printing/ui/QtPrintBackend.h); tests install PdfPrintBackend,
// which writes a PDF file and never shows a dialog.

#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QPainter;
class QPagedPaintDevice;

namespace printing {

// Units per inch of every page surface.
inline constexpr int kUnitsPerInch = 72;

class PageSurface {
public:
    virtual ~PageSurface() = default;
    // The painter of the current sheet; nullptr once the surface is released.
    virtual QPainter* painter() = 0;
    // Moves on to a new sheet; false when that failed or the surface is released.
    virtual bool newPage() = 0;
    // Ends the output: the job goes to the printer or the file is written.
    virtual void release() = 0;
    // Paper size and the printable area on it, in points (72 per inch); the painter's
    // origin is the printable area's top-left corner.
    virtual QSizeF paperSize() const = 0;
    virtual QRectF printableRect() const = 0;
    // The page range chosen in the print dialog (1-based, inclusive).
    virtual int firstPage() const { return 1; }
    virtual int lastPage() const { return 9999; }
    // True when the user asked to cancel the running job.
    virtual bool cancelRequested() { return false; }
};

// A surface over any QPagedPaintDevice (QPdfWriter, QPrinter): begins a painter on it,
// scaled so that one unit is one point whatever the device's resolution.
class PagedDeviceSurface : public PageSurface {
public:
    // Takes ownership of `device` when `owned` is true.
    PagedDeviceSurface(QPagedPaintDevice* device, bool owned);
    ~PagedDeviceSurface() override;
    QPainter* painter() override;
    bool newPage() override;
    void release() override;
    QSizeF paperSize() const override;
    QRectF printableRect() const override;
    // False when the painter could not begin on the device.
    bool isActive() const;

protected:
    QPagedPaintDevice* device_ = nullptr;

private:
    void setupPainter();
    bool owned_ = false;
    std::unique_ptr<QPainter> painter_;
};

class PrintBackend {
public:
    virtual ~PrintBackend() = default;
    // The setup string of this printer setup; "" = the platform's default setup.
    virtual QString setupString() const = 0;
    virtual void setSetupString(const QString& setup) = 0;
    // Paper size and printable area of the setup as it stands, in points.
    virtual QSizeF paperSize() const = 0;
    virtual QRectF printableRect() const = 0;
    // The page-setup dialog; true when confirmed.
    virtual bool pageSetupDialog(QObject* parent) = 0;
    // The print dialog, then the job's surface; nullptr when cancelled or no output.
    virtual std::unique_ptr<PageSurface> startWithDialog(QObject* parent) = 0;
    // The job's surface without a dialog; nullptr when no output.
    virtual std::unique_ptr<PageSurface> start() = 0;
};

// A backend that prints to a PDF file: the "dialogs" answer as scripted, nothing
// is shown. Used by tests and for headless output.
class PdfPrintBackend : public PrintBackend {
public:
    struct Options {
        QString path;                      // output file
        QPageLayout layout;                // default: Letter, portrait, 0.25 inch margins
        int firstPage = 1;                 // page range "chosen in the print dialog"
        int lastPage = 9999;
        bool cancelPrintDialog = false;    // the print dialog answers Cancel
        bool confirmPageSetup = true;      // the page-setup dialog answers OK
        int cancelAfterPages = 0;          // > 0: the user cancels once that many sheets were begun
        // Dialog counts that outlive the backend (a Printer owns its backend and goes
        // with its report); shared by every backend made from these options.
        struct Counters {
            int printDialogs = 0;
            int pageSetupDialogs = 0;
        };
        std::shared_ptr<Counters> counters;
    };
    explicit PdfPrintBackend(Options options);
    QString setupString() const override { return setup_; }
    void setSetupString(const QString& setup) override { setup_ = setup; }
    QSizeF paperSize() const override;
    QRectF printableRect() const override;
    bool pageSetupDialog(QObject* parent) override;
    std::unique_ptr<PageSurface> startWithDialog(QObject* parent) override;
    std::unique_ptr<PageSurface> start() override;

    // How often each dialog was asked for.
    int printDialogs = 0;
    int pageSetupDialogs = 0;

    static QPageLayout defaultLayout();

private:
    Options options_;
    QString setup_;
};

// The backend factory that every new Printer uses. The product installs the QPrinter
// backend at start-up; tests install a PDF backend. Without a factory a Printer gets
// a PDF backend writing to a temporary file.
using PrintBackendFactory = std::function<std::unique_ptr<PrintBackend>()>;
void setPrintBackendFactory(PrintBackendFactory factory);
bool hasPrintBackendFactory();
std::unique_ptr<PrintBackend> makePrintBackend();

}  // namespace printing
