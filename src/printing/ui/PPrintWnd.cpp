/*
 * Builds the print options sheet at fixed form coordinates, fills it from Globals and writes each
 * change straight back into Globals. The pop-up, check boxes and radio buttons write on every
 * change; the title and instructions are written only on OK. Construction runs Layout,
 * CreateControls and Event_Open in that order, because the opening sets controls that must already
 * exist. Closing leaves Globals::ButtonPressed as "Cancel" or empty, and the caller reads it after
 * showModal returns.
 */
#include "printing/ui/PPrintWnd.h"

#include "app/App.h"
#include "app/ReadableText.h"
#include "app/SelectAllField.h"
#include "model/Globals.h"
#include "platform/Fonts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <memory>

namespace {

// "Arial" at 12 of the form's points (the form is designed at 72 points per inch).
QFont arial12(bool bold = false)
{
    // The form's 12 units become 12 × 0.75 = 9 points, which is 12 pixels on a 96-dpi screen, so
    // the text keeps the form's size.
    QFont f = platform::font(platform::FontRole::PrintOptionsWindow);
    f.setPointSizeF(12 * 0.75);
    f.setBold(bold);
    return f;
}

// Names and positions a widget in one call and returns it with its own type, so the result goes
// straight into a typed member.
template <class W>
W* place(W* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

}  // namespace

std::function<void(PPrintWnd&)>& PPrintWnd::beforeShowHook()
{
    static std::function<void(PPrintWnd&)> hook;
    return hook;
}

PPrintWnd::PPrintWnd(QWidget* parent, Globals& globals) : QDialog(parent), g_(globals)
{
    Layout();
    CreateControls();
    Event_Open();
}

void PPrintWnd::Layout()
{
    setObjectName(QStringLiteral("PPrintWnd"));
    setWindowTitle(App::kPrintTitle());
    setWindowFlags(Qt::Sheet | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Window-modal: only the parent window is blocked, and exec() in showModal still waits until
    // the sheet closes.
    setWindowModality(Qt::WindowModal);
    setFixedSize(kWidth, kHeight);
    setSizeGripEnabled(false);
}

void PPrintWnd::CreateControls()
{
    staticText1_ = place(new QLabel(App::kPrintTitle1(), this), "StaticText1", 27, 22, 510, 38);
    staticText1_->setFont(arial12(true));
    staticText1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    staticText1_->setWordWrap(true);

    staticText2_ = place(new QLabel(App::kPrintTitle2(), this), "StaticText2", 22, 66, 442, 20);
    staticText2_->setFont(arial12(true));
    staticText2_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    editField1_ = place(new SelectAllField(this), "EditField1", 20, 85, 521, 22);

    staticText3_ = place(new QLabel(App::kPrintTitle3(), this), "StaticText3", 22, 116, 442, 20);
    staticText3_->setFont(arial12(true));
    staticText3_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    editField2_ = place(new SelectAllField(this), "EditField2", 20, 135, 520, 48);
    // Black labels, wherever black reads on the window.
    for (QLabel* label : {staticText1_, staticText2_, staticText3_}) ui::setTextColour(label, Qt::black);

    // Group boxes; their controls are placed in the window's coordinates.
    groupBox3_ = place(new QGroupBox(App::kPuzzle(), this), "GroupBox3", 21, 195, 154, 129);
    groupBox3_->setFont(arial12(true));
    // Children of a group box take coordinates relative to the box, so each form position
    // subtracts the box's origin: 38 − 21 = 17 and 219 − 195 = 24.
    popupMenu1_ = place(new QComboBox(groupBox3_), "PopupMenu1", 38 - 21, 219 - 195, 116, 20);
    popupMenu1_->setFont(arial12());
    // The pop-up's items are the lines of one string, and split always yields at least one item,
    // so count() − 1 in Event_Open is never negative.
    popupMenu1_->addItems(App::kDropShadow2().split(QLatin1Char('\n')));
    popupMenu1_->setCurrentIndex(0);
    checkBox3_ = place(new QCheckBox(App::kClue1(), groupBox3_), "CheckBox3", 38 - 21, 245 - 195, 127, 20);
    checkBox3_->setFont(arial12());
    // These starting states match what Event_Open writes to Globals::printclues and printborder,
    // because the check boxes report to Globals only when clicked.
    checkBox3_->setChecked(true);
    checkBox1_ = place(new QCheckBox(App::kBorder(), groupBox3_), "CheckBox1", 38 - 21, 271 - 195, 127, 20);
    checkBox1_->setFont(arial12());
    checkBox1_->setChecked(false);

    groupBox1_ = place(new QGroupBox(App::kHintsShow(), this), "GroupBox1", 374, 195, 168, 129);
    groupBox1_->setFont(arial12(true));
    radioButton1_ = place(new QRadioButton(App::kFirstLetter(), groupBox1_), "RadioButton1", 393 - 374, 221 - 195, 141, 21);
    radioButton2_ = place(new QRadioButton(App::kVowels(), groupBox1_), "RadioButton2", 393 - 374, 244 - 195, 141, 20);
    radioButton14_ = place(new QRadioButton(App::kNoHint(), groupBox1_), "RadioButton14", 393 - 374, 292 - 195, 141, 20);
    auto* hints = new QButtonGroup(this);
    for (QRadioButton* b : {radioButton1_, radioButton2_, radioButton14_}) {
        b->setFont(arial12());
        hints->addButton(b);
    }
    radioButton14_->setChecked(true);

    cancelBtn_ = place(new QPushButton(App::kCancel(), this), "CancelBtn", 374, 336, 79, 22);
    cancelBtn_->setFont(arial12());
    // Only OK is the default button, so Return presses OK and never Cancel.
    cancelBtn_->setAutoDefault(false);
    okBtn_ = place(new QPushButton(App::kManualOK(), this), "OKBtn", 464, 336, 79, 22);
    okBtn_->setFont(arial12());
    okBtn_->setDefault(true);

    connect(cancelBtn_, &QPushButton::clicked, this, [this] { runGuarded([this] { CancelBtn_Action(); }); });
    connect(okBtn_, &QPushButton::clicked, this, [this] { runGuarded([this] { OKBtn_Action(); }); });
    connect(radioButton1_, &QRadioButton::clicked, this, [this] { runGuarded([this] { RadioButton1_Action(); }); });
    connect(radioButton2_, &QRadioButton::clicked, this, [this] { runGuarded([this] { RadioButton2_Action(); }); });
    connect(radioButton14_, &QRadioButton::clicked, this, [this] { runGuarded([this] { RadioButton14_Action(); }); });
    // Connected after the initial setCurrentIndex(0), so building the pop-up writes nothing to
    // Globals.
    connect(popupMenu1_, &QComboBox::currentIndexChanged, this, [this] { runGuarded([this] { PopupMenu1_Change(); }); });
    connect(checkBox3_, &QCheckBox::clicked, this, [this] { runGuarded([this] { CheckBox3_Action(); }); });
    connect(checkBox1_, &QCheckBox::clicked, this, [this] { runGuarded([this] { CheckBox1_Action(); }); });
}

void PPrintWnd::Event_Open()
{
    g_.worksheet = 1;
    g_.wordlisttype = 1;
    g_.printclues = true;
    // A clamped index other than 0 changes the pop-up and fires its handler, which writes the
    // clamped value back: blackouts 7 with three items shows and stores 2. A negative value shows
    // item 0, sends no change signal and stays as it is in Globals.
    popupMenu1_->setCurrentIndex(std::clamp(g_.blackouts, 0, popupMenu1_->count() - 1));
    g_.printborder = false;
    // setChecked emits no clicked signal, so phints is not rewritten: any value other than 1 or 2
    // shows the third button but keeps its own value until a button is clicked.
    switch (g_.phints) {
    case 1:
        radioButton1_->setChecked(true);
        break;
    case 2:
        radioButton2_->setChecked(true);
        break;
    default:
        radioButton14_->setChecked(true);
        break;
    }
    // The default title goes into Globals at once, not only on OK.
    if (g_.Puzzletitle.isEmpty()) g_.Puzzletitle = defaultTitle();
    editField1_->setText(g_.Puzzletitle);
    editField2_->setText(g_.instructions);
}

void PPrintWnd::PopupMenu1_Change() { g_.blackouts = popupMenu1_->currentIndex(); }

void PPrintWnd::CheckBox3_Action() { g_.printclues = checkBox3_->isChecked(); }

void PPrintWnd::CheckBox1_Action() { g_.printborder = checkBox1_->isChecked(); }

void PPrintWnd::RadioButton1_Action() { g_.phints = 1; }

void PPrintWnd::RadioButton2_Action() { g_.phints = 2; }

void PPrintWnd::RadioButton14_Action() { g_.phints = 0; }

void PPrintWnd::OKBtn_Action()
{
    g_.ButtonPressed = QString();
    g_.Puzzletitle = editField1_->text();
    g_.instructions = editField2_->text();
    // An empty ButtonPressed is how callers tell OK from Cancel; accepted_ stops a later reject()
    // from overwriting it, and closed_ tells showModal that the hook has closed the sheet.
    accepted_ = true;
    closed_ = true;
    accept();
}

void PPrintWnd::CancelBtn_Action()
{
    g_.ButtonPressed = QStringLiteral("Cancel");
    reject();
}

// Escape, and any other way of closing the sheet but OK, is Cancel.
void PPrintWnd::reject()
{
    if (!accepted_) g_.ButtonPressed = QStringLiteral("Cancel");
    closed_ = true;
    QDialog::reject();
}

void PPrintWnd::showModal(QWidget* parent, Globals& globals)
{
    // The sheet and its controls are deleted when showModal returns, so anything that must be kept
    // is already in Globals.
    auto sheet = std::make_unique<PPrintWnd>(parent, globals);
    if (auto& hook = beforeShowHook()) {
        hook(*sheet);
        // A hook that pressed OK or Cancel has already closed the sheet, so it is not shown at
        // all.
        if (sheet->closed()) return;
    }
    sheet->exec();
}
