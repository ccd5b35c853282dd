// The results window: marking when it opens, the counts, the name and the report
// choice; Print, Email and Cancel.
#include "printing/ui/ReportWnd.h"

#include "app/App.h"
#include "app/Links.h"
#include "app/PlayerWnd.h"
#include "app/ReadableText.h"
#include "app/SelectAllField.h"
#include "model/Globals.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "printing/ResultsReport.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

QPointer<ReportWnd>& theInstance()
{
    // QPointer empties itself when the window is deleted, so the slot never points at a destroyed
    // window.
    static QPointer<ReportWnd> instance;
    return instance;
}

// The main window's continuation heading of the report's further pages.
resultsreport::ContinuationHeading continuationHeading(PlayerWnd* main)
{
    // The lambda holds the main window's pointer and must not be called after that window is gone.
    return [main](Graphics& g, int pageNumber) { main->Printborder2(g, pageNumber); };
}

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& r, const QString& text, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(r);
    // The given horizontal alignment is combined with vertical centring, and the labels allow no
    // text selection by mouse or keyboard.
    label->setAlignment(align | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QLineEdit* makeResultField(QWidget* parent, const char* name, const QRect& r)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(r);
    // Read-only, centred result fields; with WA_MacShowFocusRect off, macOS draws no focus ring
    // around them.
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    return field;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QRect& r, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(r);
    // No button here becomes the default on focus; only Print, set as default, takes Return.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

ReportWnd::ReportWnd(PlayerWnd* main) : QDialog(main), main_(main)
{
    Layout();
    CreateControls();
    // Event_Open fills the result fields, so it runs after CreateControls; constructing a window
    // therefore marks the puzzle.
    Event_Open();
}

ReportWnd::~ReportWnd()
{
    // A newer window may already hold the slot, so it is cleared only while it still points to
    // this window.
    if (theInstance() == this) theInstance() = nullptr;
}

ReportWnd* ReportWnd::instance(PlayerWnd* main)
{
    // A closed window whose deletion is still pending counts as absent, so a new window is built
    // and marks again. The new window takes the slot, and the old one's destructor then leaves the
    // slot alone.
    if (!existing()) theInstance() = new ReportWnd(main);
    return theInstance();
}

ReportWnd* ReportWnd::existing()
{
    ReportWnd* w = theInstance();
    return w && !w->closed_ ? w : nullptr;
}

void ReportWnd::Layout()
{
    setObjectName(QStringLiteral("ReportWnd"));
    setWindowTitle(App::kPlayerReport());
    // A sheet: the main window takes no input while it shows; showing it does not wait.
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // With WA_DeleteOnClose, each close() in the handlers ends with the window deleted, so the
    // next opening builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setSizeGripEnabled(false);
    // The form is designed in points of 1/72 inch on a 96-dpi screen: 12-point text is
    // 12 of those units high.
    QFont f = platform::font(platform::FontRole::ResultsWindow);
    // 12 form units × 0.75 = 9 points, which is 12 pixels at 96 dpi.
    f.setPointSizeF(12 * 0.75);
    setFont(f);
    // Black text; the text fields are white. Black stays wherever it reads: always in
    // the fields, on the window and the buttons only while the desktop is light.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    ui::setTextColour(this, Qt::black, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
}

void ReportWnd::CreateControls() { _CreateControls0(); }

void ReportWnd::_CreateControls0()
{
    const Qt::Alignment right = Qt::AlignRight;
    staticText5_ = makeLabel(this, "StaticText5", QRect(20, 21, 496, 51), App::kPlayerReport1(), Qt::AlignHCenter);
    staticText5_->setWordWrap(true);
    QFont bold = font();
    bold.setBold(true);
    staticText5_->setFont(bold);
    staticText1_ = makeLabel(this, "StaticText1", QRect(7, 104, 134, 20), App::kPlayerReport3(), right);
    nameEF_ = new SelectAllField(this);
    nameEF_->setObjectName(QStringLiteral("NameEF"));
    nameEF_->setGeometry(150, 104, 366, 22);
    // Typing stops at 50 characters, which bounds the name that is printed and mailed.
    nameEF_->setMaxLength(50);
    staticText2_ = makeLabel(this, "StaticText2", QRect(7, 139, 134, 20), App::kPlayerReport4(), right);
    staticText3_ = makeLabel(this, "StaticText3", QRect(7, 210, 134, 20), App::kPlayerReport5(), right);
    printBtn_ = makeButton(this, "PrintBtn", QRect(437, 276, 79, 22), App::kFilePrint());
    printBtn_->setDefault(true);
    cancelBtn_ = makeButton(this, "CancelBtn", QRect(255, 276, 79, 22), App::kCancel());
    staticText4_ = makeLabel(this, "StaticText4", QRect(7, 174, 134, 20), App::kReportIncorrect(), right);
    correctEF_ = makeResultField(this, "CorrectEF", QRect(150, 137, 80, 22));
    incorrectEF_ = makeResultField(this, "IncorrectEF", QRect(150, 173, 80, 22));
    percentageEF_ = makeResultField(this, "PercentageEF", QRect(150, 208, 80, 22));
    groupBox1_ = new QGroupBox(App::kFilePrint(), this);
    groupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    groupBox1_->setGeometry(252, 174, 264, 90);
    // The radio buttons sit in the group box; their places are given in the window's
    // coordinates.
    reportCBox_ = new QRadioButton(App::kPlayerReport8(), groupBox1_);
    reportCBox_->setObjectName(QStringLiteral("ReportCBox"));
    // Positions are the window's less the group box's origin: 272 − 252 = 20 and 235 − 174 = 61.
    // The report-only button sits below the clues button and starts checked.
    reportCBox_->setGeometry(272 - 252, 235 - 174, 230, 20);
    reportCBox_->setChecked(true);
    reportCluesCBox_ = new QRadioButton(App::kPlayerReport7(), groupBox1_);
    reportCluesCBox_->setObjectName(QStringLiteral("ReportCluesCBox"));
    reportCluesCBox_->setGeometry(272 - 252, 207 - 174, 230, 20);
    label1_ = makeLabel(this, "Label1", QRect(7, 244, 134, 20), App::kPlayerReport6(), right);
    peekEF_ = makeResultField(this, "PeekEF", QRect(150, 242, 80, 22));
    label2_ = makeLabel(this, "Label2", QRect(252, 139, 160, 20), QStringLiteral("Adjusted Score:"), right);
    adjustedEF_ = makeResultField(this, "AdjustedEF", QRect(423, 138, 92, 22));
    emailBtn_ = makeButton(this, "EmailBtn", QRect(346, 276, 79, 22), App::kPlayerReport9());
    staticText6_ = makeLabel(this, "StaticText6", QRect(21, 64, 494, 28), App::kPlayerReport2(), Qt::AlignHCenter);
    staticText6_->setWordWrap(true);

    QWidget* order[] = {nameEF_, printBtn_, cancelBtn_, correctEF_, incorrectEF_, percentageEF_,
                        reportCBox_, reportCluesCBox_, peekEF_, adjustedEF_, emailBtn_};
    // Chains each neighbouring pair, eleven widgets in ten calls; the labels are left out of the
    // tab order.
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    nameEF_->setFocus(Qt::OtherFocusReason);

    connect(printBtn_, &QPushButton::clicked, this, [this] { runGuarded([this] { PrintBtn_Action(); }); });
    connect(cancelBtn_, &QPushButton::clicked, this, [this] { runGuarded([this] { CancelBtn_Action(); }); });
    connect(emailBtn_, &QPushButton::clicked, this, [this] { runGuarded([this] { EmailBtn_Action(); }); });
}

void ReportWnd::Event_Open()
{
    Globals& g = theGlobals();
    // The clock stops; its time stays as it was for the report and the e-mail.
    main_->starttimer = false;
    // The marking runs once per window, and its values are copied into the properties, which Print
    // and Email read later without marking again.
    const MarkResult r = markPuzzle(g, *main_);
    reviewclues = r.reviewclues;
    correct = r.correct;
    icnt = r.icnt;
    percent = r.percent;
    adjust = r.adjust;

    percentageEF_->setText(QString::number(percent) + QLatin1Char('%'));
    correctEF_->setText(QString::number(correct));
    incorrect = r.incorrect;
    incorrectEF_->setText(QString::number(incorrect));
    // The peek count comes from Globals, not from the marking's result.
    peekEF_->setText(QString::number(g.peeks));
    adjustedEF_->setText(QString::number(adjust) + QLatin1Char('%'));
}

MarkResult ReportWnd::results() const
{
    // Rebuilds the marking's values from the properties; pagebottom and reporttype are not part of
    // it.
    MarkResult r;
    r.percent = percent;
    r.correct = correct;
    r.incorrect = incorrect;
    r.adjust = adjust;
    r.icnt = icnt;
    r.reviewclues = reviewclues;
    return r;
}

void ReportWnd::done(int result)
{
    // QDialog's close(), Escape and the title bar's close button all end in done(), so closed_ is
    // set before the window hides and existing() ignores the window from then on.
    closed_ = true;
    QDialog::done(result);
}

void ReportWnd::CancelBtn_Action() { close(); }

// Print and Email both call this first, so Globals::playername matches the field at the moment of
// printing or sending.
void ReportWnd::takeName() { theGlobals().playername = titleCase(nameEF_->text()); }

void ReportWnd::PrintBtn_Action()
{
    takeName();
    if (reportCBox_->isChecked()) reporttype = 1;
    // The two radio buttons share a parent and are mutually exclusive, and one starts checked, so
    // one is always checked and reporttype ends as 1 or 2.
    if (reportCluesCBox_->isChecked()) reporttype = 2;
    // Closing only schedules the window's deletion: its properties stay for the printing.
    close();
    Printreport();
}

void ReportWnd::Printreport()
{
    // pagebottom is passed by reference and receives the page limit from the review-clue pages.
    // main_ parents the dialogs, and an empty main_->pageSetupDialog falls back to the printer's
    // own.
    resultsreport::print(theGlobals(), results(), int(reporttype), pagebottom, main_, continuationHeading(main_),
                         main_->pageSetupDialog);
}

void ReportWnd::PrintReportClues(Graphics& g)
{
    // Draws only the review clues, onto graphics another caller supplies, with the same
    // continuation heading as the print job.
    resultsreport::drawReviewClues(g, results(), pagebottom, continuationHeading(main_));
}

QString ReportWnd::mailFailedMessage() { return App::kMailFailed(); }

// arg fills the message's lowest-numbered placeholder with the recipient.
QString ReportWnd::mailFailedExplanation(const QString& recipient) { return App::kMailFailed1().arg(recipient); }

void ReportWnd::EmailBtn_Action()
{
    takeName();
    const Globals& g = theGlobals();
    MailResults mail;
    mail.playername = g.playername;
    mail.currentfile = g.currentfile;
    mail.totalwords = g.totalwords;
    mail.correct = correct;
    mail.percent = percent;
    mail.adjust = adjust;
    mail.peeks = g.peeks;
    // gtime holds the time at which the clock stopped when the window opened.
    mail.gtime = g.gtime;
    // When no mail program takes it, the window stays with the name typed, so the
    // report can be printed instead; the box names the recipient, for sending by hand.
    const QUrl link = resultsMailUrl(mail);
    if (!openLink(link, mailFailedMessage(), mailFailedExplanation(link.path()))) return;
    close();
}
