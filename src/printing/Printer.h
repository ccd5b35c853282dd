#pragma once
// The report engine's printer, columns, header and footer records and report driver.
//
// Printer wraps one printer setup (a PrintBackend) and starts and ends print jobs,
// handing out the Page of a job. Column and HeaderFooter are plain records of a Page.
// ReportTemplate::Run opens a job and raises a subclass's layout events in a fixed
// order: DefineMargins, DefineHeaders, DefineFooters, DefineColumns, DrawTitle, two
// lines down, DrawBody.

#include "printing/Graphics.h"
#include "printing/PageSurface.h"

#include <QString>

#include <memory>

class Page;
class QObject;
struct Globals;

class Printer {
public:
    // A new printer setup; a non-empty `setup` is applied as its setup string. The
    // pages it hands out read their print settings from `globals` (theGlobals() when
    // nullptr).
    explicit Printer(const QString& setup = QString(), Globals* globals = nullptr);
    ~Printer();

    QString SetupString() const;
    void SetupString(const QString& setup);
    // True while a job runs. Each read first looks whether the user has asked to
    // cancel the job and, if so, ends it.
    bool isPrinting();
    int HorizontalResolution() const { return printing::kUnitsPerInch; }
    int VerticalResolution() const { return printing::kUnitsPerInch; }
    // Distance in dots from the paper's left / top edge to the printable area.
    int LeftOffset() const;
    int TopOffset() const;

    // The page-setup dialog; its result is not examined.
    void PageSetup(QObject* parent);
    // The print dialog, then a Page on the job's graphics; nullptr when cancelled.
    std::unique_ptr<Page> StartPrintingWithDialog(QObject* parent);
    // The same without a dialog.
    std::unique_ptr<Page> StartPrinting();
    // The printer graphics of a new job after the print dialog (nullptr when
    // cancelled), for reports that draw straight onto the page. The job ends when the
    // Graphics is destroyed. Does not change isPrinting.
    std::unique_ptr<Graphics> OpenPrinterDialog(QObject* parent);
    void EndPrinting();

    printing::PrintBackend& backend() { return *mPrinterSetup; }

private:
    std::unique_ptr<Page> makePage(std::unique_ptr<printing::PageSurface> surface);
    std::unique_ptr<printing::PrintBackend> mPrinterSetup;
    bool mFinished = true;
    Globals* globals_ = nullptr;
    Graphics* graphics_ = nullptr;  // the running job's graphics (owned by its Page)
    friend class Page;
};

struct Column {
    Column() = default;
    Column(const QString& name, int width, int pad) : Name(name), Width(width), Pad(pad) {}
    QString Name;
    int Width = 0;      // dots
    int Pad = 0;        // dots, kept free on both sides of the text
    int Alignment = 0;  // 0 left, 1 centred, 2 right
};

struct HeaderFooter {
    QString TextCenter;
    QString TextRight;
    QString TextLeft;
    int FontSize = 0;
    double Height = 0.0;  // inches
    QString FontName;
    bool FontBold = false;
    bool FontUnderline = false;
    bool FontItalic = false;
};

class ReportTemplate {
public:
    virtual ~ReportTemplate();
    // Prints the report: with showDialog the platform's print dialog first (attached
    // to `parent`); a cancelled dialog prints nothing and raises no event. True when
    // the job ran, its pages going to the printer when the report is released; false
    // when the print dialog was cancelled or the printer could not start the job.
    virtual bool Run(bool showDialog, QObject* parent);

    std::unique_ptr<Printer> myPrinter;
    std::unique_ptr<Page> myPage;

protected:
    // The state whose print settings the report's pages read (theGlobals() when nullptr).
    Globals* reportGlobals = nullptr;

    // Layout events; the defaults do nothing.
    virtual void DefineMargins() {}
    virtual void DefineHeaders() {}
    virtual void DefineFooters() {}
    virtual void DrawTitle() {}
    virtual void DefineColumns() {}
    virtual void DrawBody() {}
};
