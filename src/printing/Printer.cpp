/*
 * Printer wraps one print backend and turns each job the backend starts into a Page drawing on a
 * Graphics over the job's surface. makePage keeps a non-owning pointer to that Graphics and clears
 * mFinished, so later isPrinting calls can poll the Graphics for a cancel request. EndPrinting
 * only sets the flag back. ReportTemplate::Run creates its Printer on first use, drops any earlier
 * Page, and runs the subclass's layout events on the new one.
 */
#include "printing/Printer.h"

#include "model/Globals.h"
#include "printing/Page.h"

#include <cmath>

// The fallback to theGlobals() leaves globals_ never null, so makePage can dereference it without
// a check.
Printer::Printer(const QString& setup, Globals* globals)
    : mPrinterSetup(printing::makePrintBackend()), globals_(globals ? globals : &theGlobals())
{
    if (!setup.isEmpty()) mPrinterSetup->setSetupString(setup);
}

Printer::~Printer() = default;

QString Printer::SetupString() const { return mPrinterSetup->setupString(); }

void Printer::SetupString(const QString& setup) { mPrinterSetup->setSetupString(setup); }

bool Printer::isPrinting()
{
    // Before the first job graphics_ is null and no cancel check happens; once a job has finished,
    // further reads skip the check.
    if (!mFinished && graphics_ && graphics_->CancelRequested()) EndPrinting();
    return !mFinished;
}

// Page left and page top are the paper's edge relative to the printable area; these
// are the same distances with the sign turned.
int Printer::LeftOffset() const { return int(std::trunc(mPrinterSetup->printableRect().left())); }

int Printer::TopOffset() const { return int(std::trunc(mPrinterSetup->printableRect().top())); }

void Printer::PageSetup(QObject* parent) { mPrinterSetup->pageSetupDialog(parent); }

std::unique_ptr<Page> Printer::makePage(std::unique_ptr<printing::PageSurface> surface)
{
    // A null surface means the dialog was cancelled or the job could not start; mFinished and
    // graphics_ are left as they were.
    if (!surface) return nullptr;
    const QSizeF paper = surface->paperSize();
    auto graphics = std::make_unique<Graphics>(std::move(surface));
    // The Page takes ownership of the Graphics, so this pointer is valid only while that Page
    // lives.
    graphics_ = graphics.get();
    auto page = std::make_unique<Page>(std::move(graphics), int(std::trunc(paper.height())),
                                       int(std::trunc(paper.width())), this, *globals_);
    mFinished = false;
    return page;
}

std::unique_ptr<Page> Printer::StartPrintingWithDialog(QObject* parent)
{
    return makePage(mPrinterSetup->startWithDialog(parent));
}

std::unique_ptr<Page> Printer::StartPrinting() { return makePage(mPrinterSetup->start()); }

std::unique_ptr<Graphics> Printer::OpenPrinterDialog(QObject* parent)
{
    auto surface = mPrinterSetup->startWithDialog(parent);
    if (!surface) return nullptr;
    return std::make_unique<Graphics>(std::move(surface));
}

void Printer::EndPrinting() { mFinished = true; }

// ---- ReportTemplate ------------------------------------------------------------------------

ReportTemplate::~ReportTemplate()
{
    // The page (and with it the job's graphics) goes before the printer it refers to.
    myPage.reset();
    myPrinter.reset();
}

bool ReportTemplate::Run(bool showDialog, QObject* parent)
{
    if (!myPrinter) myPrinter = std::make_unique<Printer>(QString(), reportGlobals);
    // The earlier report's page is released before a new job is opened.
    myPage.reset();
    myPage = showDialog ? myPrinter->StartPrintingWithDialog(parent) : myPrinter->StartPrinting();
    if (!myPage) return false;
    DefineMargins();
    DefineHeaders();
    DefineFooters();
    DefineColumns();
    DrawTitle();
    // This is the gap of two lines between the title and the body.
    myPage->NextLine(2);
    DrawBody();
    myPrinter->EndPrinting();
    return true;
}
