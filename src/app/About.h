#pragma once
// The About window: the product's name, picture, version and credits, a bug-report
// e-mail and the publisher's web site. Modeless; it closes as soon as it stops being
// the active window. One at a time: About while it is open brings it to the front.

#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;

class About : public QWidget {
    Q_OBJECT
public:
    // The open About window, or a new one centred over `parent`.
    static About* instance(QWidget* parent = nullptr);
    static About* existing();

    // The version number text, "7.0.3".
    QString version;

    void Show();
    // "mailto:<support>?subject=Bug Report V<version>&body=State:- Problem; OS Type;
    // Machine Specs; Printer", percent-encoded.
    QUrl bugReportUrl() const;

    QTabWidget* TabPanel1() const { return tabPanel1_; }
    QLabel* StaticText7() const { return staticText7_; }
    QPushButton* EmailButton() const { return emailButton_; }
    QPushButton* VelkButton() const { return velkButton_; }

    // The message shown when no mail program took the bug report, naming its recipient.
    static QString mailFailedMessage();
    static QString mailFailedExplanation(const QString& recipient);

    // Hands the bug report to the mail program; says so when none takes it.
    void EmailButton_Action();
    void VelkButton_Action();
    void Event_Deactivate();

protected:
    bool event(QEvent* e) override;

private:
    explicit About(QWidget* parent);

    QTabWidget* tabPanel1_ = nullptr;
    QLabel* staticText7_ = nullptr;
    QPushButton* emailButton_ = nullptr;
    QPushButton* velkButton_ = nullptr;
};
