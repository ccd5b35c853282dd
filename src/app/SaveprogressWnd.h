#pragma once
// The save notice: a small floating window saying "Zuzedavev Save Successful!" with the
// Save picture, which closes itself 1500 ms after it was built. One at a time: a save
// while it is open brings the same notice to the front without restarting its timer.

#include <QWidget>

class QLabel;
class QTimer;

class SaveprogressWnd : public QWidget {
    Q_OBJECT
public:
    // The open notice, or a new one centred over `parent`.
    static SaveprogressWnd* instance(QWidget* parent = nullptr);
    // The open notice, nullptr when none.
    static SaveprogressWnd* existing();

    static constexpr int kLifetimeMs = 1500;

    void Show();
    QLabel* StaticText1() const { return staticText1_; }
    QTimer* Timer1() const { return timer1_; }
    QLabel* ImageWell1() const { return imageWell1_; }
    void Timer1_Action();

private:
    explicit SaveprogressWnd(QWidget* parent);
    ~SaveprogressWnd() override;

    QLabel* staticText1_ = nullptr;
    QTimer* timer1_ = nullptr;
    QLabel* imageWell1_ = nullptr;
};
