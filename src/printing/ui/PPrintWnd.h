#pragma once
// The print options sheet: title and instructions of the printout, the printed grid's
// style, clue columns and page border, and the hint letters. It keeps no state: it
// starts from Globals when it opens, writes the pop-up, check boxes and radio buttons
// to Globals at once, the two text fields on OK, and leaves "Cancel" or "" in
// Globals::ButtonPressed when it closes. A new sheet is built for every showing.

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SelectAllField;
struct Globals;

class PPrintWnd : public QDialog {
    Q_OBJECT
public:
    // Builds the sheet on `parent` and runs its opening on `globals`; not yet shown.
    explicit PPrintWnd(QWidget* parent, Globals& globals);

    static constexpr int kWidth = 563;
    static constexpr int kHeight = 378;
    // The title an empty title becomes when the sheet opens.
    static QString defaultTitle() { return QStringLiteral("Dizoruriv Evoziv Avor"); }

    // Shows a new sheet window-modally on `parent` and returns once it has closed.
    static void showModal(QWidget* parent, Globals& globals);
    // Tests: called with each new sheet before it is shown; it may press its buttons.
    static std::function<void(PPrintWnd&)>& beforeShowHook();

    QLabel* StaticText1() const { return staticText1_; }
    QLabel* StaticText2() const { return staticText2_; }
    SelectAllField* EditField1() const { return editField1_; }
    QLabel* StaticText3() const { return staticText3_; }
    SelectAllField* EditField2() const { return editField2_; }
    QGroupBox* GroupBox3() const { return groupBox3_; }
    QComboBox* PopupMenu1() const { return popupMenu1_; }
    QCheckBox* CheckBox3() const { return checkBox3_; }
    QCheckBox* CheckBox1() const { return checkBox1_; }
    QGroupBox* GroupBox1() const { return groupBox1_; }
    QRadioButton* RadioButton1() const { return radioButton1_; }
    QRadioButton* RadioButton2() const { return radioButton2_; }
    QRadioButton* RadioButton14() const { return radioButton14_; }
    QPushButton* CancelBtn() const { return cancelBtn_; }
    QPushButton* OKBtn() const { return okBtn_; }

    void CancelBtn_Action();
    void OKBtn_Action();
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton14_Action();
    void PopupMenu1_Change();
    void CheckBox3_Action();
    void CheckBox1_Action();
    void Event_Open();

    // True once OK or Cancel has closed the sheet.
    bool closed() const { return closed_; }

public slots:
    void reject() override;

private:
    void Layout();
    void CreateControls();

    Globals& g_;
    bool accepted_ = false;
    bool closed_ = false;
    QLabel* staticText1_ = nullptr;
    QLabel* staticText2_ = nullptr;
    SelectAllField* editField1_ = nullptr;
    QLabel* staticText3_ = nullptr;
    SelectAllField* editField2_ = nullptr;
    QGroupBox* groupBox3_ = nullptr;
    QComboBox* popupMenu1_ = nullptr;
    QCheckBox* checkBox3_ = nullptr;
    QCheckBox* checkBox1_ = nullptr;
    QGroupBox* groupBox1_ = nullptr;
    QRadioButton* radioButton1_ = nullptr;
    QRadioButton* radioButton2_ = nullptr;
    QRadioButton* radioButton14_ = nullptr;
    QPushButton* cancelBtn_ = nullptr;
    QPushButton* okBtn_ = nullptr;
};
