#pragma once
// The answer-password sheet: asks for the teacher's password before every answer is
// shown for four seconds as a counted peek. The entry is masked; the teacher password
// of the puzzle and the master word are compared on upper-cased copies and never
// changed, shown or logged. The master word is a setting ("AnswerSheet/MasterWord" in
// settings.ini of the preferences folder), "MOKA" unless set otherwise.

#include <QDialog>

class QLabel;
class QPushButton;
class SelectAllField;
class PlayerWnd;

class PasswordWnd : public QDialog {
    Q_OBJECT
public:
    // The open sheet, or a new one on `window`.
    static PasswordWnd* instance(PlayerWnd* window);
    static PasswordWnd* existing();

    // The master word from the settings.
    static QString masterWord();
    // True when `entry` opens the answers: not empty, and equal to the teacher
    // password or the master word, letter case ignored.
    static bool accepts(const QString& entry, const QString& teacherPassword, const QString& master);

    QLabel* StaticText1() const { return staticText1_; }
    SelectAllField* PasswordEF() const { return passwordEF_; }
    QPushButton* PushButton1() const { return pushButton1_; }
    QPushButton* PushButton2() const { return pushButton2_; }

    void Event_Open();
    void PushButton1_Action();  // OK
    void PushButton2_Action();  // Cancel

private:
    explicit PasswordWnd(PlayerWnd* window);

    PlayerWnd* window_;
    QLabel* staticText1_ = nullptr;
    SelectAllField* passwordEF_ = nullptr;
    QPushButton* pushButton1_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
};
