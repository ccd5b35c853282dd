#pragma once
// The results window: a sheet on the main window that marks the puzzle while it is
// being created (Event_Open) and shows the counts and scores; it takes the student's
// name and the choice of report, and prints the results report or hands the results
// e-mail to the mail program. One instance at most; it is destroyed when it closes,
// and the next Mark builds and marks afresh.

#include "printing/Results.h"

#include <QDialog>
#include <QStringList>

class Graphics;
class PlayerWnd;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SelectAllField;

class ReportWnd : public QDialog {
    Q_OBJECT

public:
    // Builds the window and runs Event_Open (the marking) on `main`'s puzzle.
    explicit ReportWnd(PlayerWnd* main);
    ~ReportWnd() override;

    // The single instance, created (and so marked) when none is open.
    static ReportWnd* instance(PlayerWnd* main);
    // The open instance, or nullptr.
    static ReportWnd* existing();

    static constexpr int kWidth = 536;
    static constexpr int kHeight = 318;

    // ---- Properties (filled by the marking; Print writes reporttype and pagebottom) ----
    qint64 percent = 0;
    qint64 correct = 0;
    qint64 incorrect = 0;
    QStringList reviewclues;  // 0..totalwords; 1..icnt are the review clues
    qint64 icnt = 0;
    qint64 pagebottom = 0;
    qint64 reporttype = 0;    // 1 report only, 2 report and review clues
    qint64 adjust = 0;

    // ---- Controls ------------------------------------------------------------------
    QLabel* StaticText5() const { return staticText5_; }
    QLabel* StaticText1() const { return staticText1_; }
    SelectAllField* NameEF() const { return nameEF_; }
    QLabel* StaticText2() const { return staticText2_; }
    QLabel* StaticText3() const { return staticText3_; }
    QPushButton* PrintBtn() const { return printBtn_; }
    QPushButton* CancelBtn() const { return cancelBtn_; }
    QLabel* StaticText4() const { return staticText4_; }
    QLineEdit* CorrectEF() const { return correctEF_; }
    QLineEdit* IncorrectEF() const { return incorrectEF_; }
    QLineEdit* PercentageEF() const { return percentageEF_; }
    QGroupBox* GroupBox1() const { return groupBox1_; }
    QRadioButton* ReportCBox() const { return reportCBox_; }
    QRadioButton* ReportCluesCBox() const { return reportCluesCBox_; }
    QLabel* Label1() const { return label1_; }
    QLineEdit* PeekEF() const { return peekEF_; }
    QLabel* Label2() const { return label2_; }
    QLineEdit* AdjustedEF() const { return adjustedEF_; }
    QPushButton* EmailBtn() const { return emailBtn_; }
    QLabel* StaticText6() const { return staticText6_; }

    // ---- Handlers --------------------------------------------------------------------
    void PrintBtn_Action();
    void CancelBtn_Action();
    // Hands the results e-mail to the mail program and closes; when none takes it,
    // says so and stays open with the name typed.
    void EmailBtn_Action();
    void Event_Open();
    // The results report: page setup (once per run), print dialog, the first page and,
    // for report type 2, the review clues.
    void Printreport();
    void PrintReportClues(Graphics& g);

    // The marking's result as the report and e-mail read it.
    MarkResult results() const;
    // The message shown when no mail program took the results e-mail, naming its recipient.
    static QString mailFailedMessage();
    static QString mailFailedExplanation(const QString& recipient);

protected:
    void done(int result) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    // Globals::playername from the name field, title-cased.
    void takeName();

    PlayerWnd* main_ = nullptr;
    bool closed_ = false;

    QLabel* staticText5_ = nullptr;
    QLabel* staticText1_ = nullptr;
    SelectAllField* nameEF_ = nullptr;
    QLabel* staticText2_ = nullptr;
    QLabel* staticText3_ = nullptr;
    QPushButton* printBtn_ = nullptr;
    QPushButton* cancelBtn_ = nullptr;
    QLabel* staticText4_ = nullptr;
    QLineEdit* correctEF_ = nullptr;
    QLineEdit* incorrectEF_ = nullptr;
    QLineEdit* percentageEF_ = nullptr;
    QGroupBox* groupBox1_ = nullptr;
    QRadioButton* reportCBox_ = nullptr;
    QRadioButton* reportCluesCBox_ = nullptr;
    QLabel* label1_ = nullptr;
    QLineEdit* peekEF_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* adjustedEF_ = nullptr;
    QPushButton* emailBtn_ = nullptr;
    QLabel* staticText6_ = nullptr;
};
