/*
 * Builds the password sheet on the main window and checks the entry against the puzzle's teacher
 * password and the master word. On success it closes itself and asks for confirmation. At most one
 * sheet exists at a time: a guarded pointer tracks it and becomes null once the sheet, deleted on
 * close, is gone. After confirmation the peek counter goes up and the grid is redrawn with
 * showsolution set. Timer2 is then started once.
 */
#include "app/PasswordWnd.h"

#include "app/App.h"
#include "app/PlayerWnd.h"
#include "app/SelectAllField.h"
#include "app/WidgetText.h"
#include "model/Globals.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace {
QPointer<PasswordWnd>& current()
{
    // QPointer clears itself when the sheet is destroyed, so the next instance() call builds a new
    // sheet.
    static QPointer<PasswordWnd> sheet;
    return sheet;
}

QFont arial12()
{
    QFont f = platform::font(platform::FontRole::PasswordSheet);
    // 12 scaled by 0.75 gives 9 points.
    f.setPointSizeF(12 * 0.75);
    return f;
}
}  // namespace

PasswordWnd* PasswordWnd::instance(PlayerWnd* window)
{
    if (!current()) current() = new PasswordWnd(window);
    return current();
}

PasswordWnd* PasswordWnd::existing() { return current(); }

QString PasswordWnd::masterWord()
{
    const QString folder = platform::paths().preferencesDir();
    // Without a preferences folder the default is returned without reading any file.
    if (folder.isEmpty()) return QStringLiteral("MOKA");
    QSettings settings(QDir(folder).filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    return settings.value(QStringLiteral("AnswerSheet/MasterWord"), QStringLiteral("MOKA")).toString();
}

bool PasswordWnd::accepts(const QString& entry, const QString& teacherPassword, const QString& master)
{
    const QString typed = entry.toUpper();
    // An empty entry never matches, even when both passwords are empty.
    if (typed.isEmpty()) return false;
    const QString teacher = teacherPassword.toUpper();
    const QString word = master.toUpper();
    // An empty password is skipped rather than matched. Example: teacher password "Cat" and entry
    // "cat" both become "CAT", so the entry is accepted.
    return (!teacher.isEmpty() && typed == teacher) || (!word.isEmpty() && typed == word);
}

PasswordWnd::PasswordWnd(PlayerWnd* window) : QDialog(window), window_(window)
{
    setObjectName(QStringLiteral("PasswordWnd"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(App::kPassword1());
    setWindowFlags(Qt::Sheet | Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(361, 112);

    staticText1_ = new QLabel(App::kPassword(), this);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    staticText1_->setGeometry(32, 31, 147, 20);
    staticText1_->setFont(arial12());
    staticText1_->setAlignment(Qt::AlignCenter);

    passwordEF_ = new SelectAllField(this);
    passwordEF_->setObjectName(QStringLiteral("PasswordEF"));
    passwordEF_->setGeometry(171, 30, 170, 22);
    passwordEF_->setFont(arial12());

    pushButton1_ = new QPushButton(App::kManualOK(), this);
    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    pushButton1_->setGeometry(262, 70, 79, 22);
    pushButton1_->setFont(arial12());
    pushButton1_->setDefault(true);
    connect(pushButton1_, &QPushButton::clicked, this, [this] { runGuarded([this] { PushButton1_Action(); }); });

    pushButton2_ = new QPushButton(App::kCancel(), this);
    pushButton2_->setObjectName(QStringLiteral("PushButton2"));
    pushButton2_->setGeometry(171, 70, 79, 22);
    pushButton2_->setFont(arial12());
    connect(pushButton2_, &QPushButton::clicked, this, [this] { runGuarded([this] { PushButton2_Action(); }); });

    setTabOrder(passwordEF_, pushButton1_);
    setTabOrder(pushButton1_, pushButton2_);
    Event_Open();
    // The sheet is shown from its constructor, so instance() hands back a sheet that is already
    // open.
    open();  // window-modal on the main window; returns at once
}

void PasswordWnd::Event_Open() { passwordEF_->setEchoMode(QLineEdit::Password); }

void PasswordWnd::PushButton1_Action()
{
    Globals& g = theGlobals();
    if (!accepts(passwordEF_->text(), g.Playerpassword, masterWord())) {
        Globals::MessageOk(App::kPassword2(), App::kAnswerAlert1(), QString());
        passwordEF_->clear();
        passwordEF_->setFocus();
        return;
    }
    // The window pointer and globals are taken before close(), so the code after it reads none of
    // the sheet's members.
    PlayerWnd* w = window_;
    passwordEF_->clear();
    close();
    const int choice = Globals::MessageSelect(App::kPassword1(), App::kAnswerAlert(), QString(), App::kManualOK(),
                                              QString(), App::kCancel());
    // Any choice other than 1 stops here, as does a null window pointer.
    if (choice != 1 || !w) return;
    g.peeks += 1;
    w->setPeekCounterText(QString::number(g.peeks));
    w->showsolution = 1;
    w->drawgrid();
    w->Timer2()->setSingleShot(true);
    w->Timer2()->start();
}

void PasswordWnd::PushButton2_Action()
{
    passwordEF_->clear();
    close();
}
