#pragma once
// The auto-create window: the word count, letters per word, a common suffix or a
// common sound, another dictionary, a background picture, and Create, which turns the
// choices into a new puzzle in the main window (generator/AutoCreate.h does the work).
//
// A separate modeless window of fixed size, one at a time: instance() builds and shows
// it on first use and returns the same window while it is open; closing it (Cancel,
// the title bar's close button, a successful Create) discards it with all its choices,
// and the next use builds a fresh one. The dictionary (Globals::myDictionary) and the
// picture (Globals::Clipart) outlive it.

#include <QPointer>
#include <QStringList>
#include <QWidget>

class PlayerWnd;
class QComboBox;
class QLabel;
class QMimeData;
class QPushButton;
class SelectAllField;

namespace autocreate {
class PictureBox;
}

class AutoDictWnd : public QWidget {
    Q_OBJECT

public:
    // The window, built (centred over the main window, shown at once, its opening
    // handlers run) when none is open. `main` is the main window that receives the
    // puzzle; nullptr means PlayerWnd::instance().
    static AutoDictWnd* instance(PlayerWnd* main = nullptr);
    // The open window, or nullptr.
    static AutoDictWnd* existing();
    ~AutoDictWnd() override;

    static constexpr int kWidth = 570;
    static constexpr int kHeight = 262;

    // Shows the window and brings it to the front.
    void Show();

    // ---- Properties of one window (fresh in every new window) ----------------------
    qint64 cnt = 0;          // words taken by the last random draw
    QStringList xlist;       // words chosen by earlier clicks on Create in this window
    qint64 loadpic = 0;      // the Graphic button: 0 its next click adds, 1 it removes
    qint64 dictwordlen = 0;  // letters per word, 0 = any ("Random")
    QString Dictsuffix;      // the chosen suffix, "" = none
    QString DictPrefix;      // the chosen sound, "" = none

    // ---- Controls, in the order they are built -------------------------------------
    SelectAllField* EFMaxWords() const { return efMaxWords_; }
    QPushButton* CreateBtn() const { return createBtn_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QPushButton* OpenCustomBtn() const { return openCustomBtn_; }
    QLabel* StaticText1() const { return staticText1_; }
    QWidget* ImageWell1() const { return imageWell1_; }
    QLabel* Label1() const { return label1_; }
    QComboBox* WordlenPopMenu() const { return wordlenPopMenu_; }
    QLabel* Label2() const { return label2_; }
    QComboBox* SuffixPopMenu() const { return suffixPopMenu_; }
    QLabel* Label3() const { return label3_; }
    QComboBox* PrefixPopupMenu() const { return prefixPopupMenu_; }
    QWidget* Rectangle1() const { return rectangle1_; }
    QWidget* Canvas1() const;
    QPushButton* LoadGraphicBtn() const { return loadGraphicBtn_; }
    QPushButton* PhotosBtn() const { return photosBtn_; }
    QPushButton* RemoveBtn() const { return removeBtn_; }

    // ---- Handlers --------------------------------------------------------------------
    void CreateBtn_Action();
    void CancelButton_Action();
    void OpenCustomBtn_Action();
    void WordlenPopMenu_Change() {}
    void SuffixPopMenu_Change();
    void PrefixPopupMenu_Change();
    // A drop on the picture box: the first item's file, when it is a picture file.
    void Canvas1_DropObject(const QMimeData* item);
    // The Graphic button: a picture from a file dialog, or (next click) no picture.
    void LoadGraphicBtn_Action();
    // The Photos button: a picture file dialog on the Pictures folder, taken as a drop.
    void PhotosBtn_Action();
    void RemoveBtn_Action();
    void Event_Open();
    void Event_Close() {}

    // Takes a picture file as a drop on the picture box does: reads it (a file that is
    // no usable picture gets a message), asks the stretch question and keeps it.
    // True when the picture was taken.
    bool takeDroppedFile(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit AutoDictWnd(PlayerWnd* main);
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void connectHandlers();
    // The stretch question: 1 Proportional, 3 Stretch (0 when the box gave no answer).
    int askStretch();
    PlayerWnd* mainWindow() const;

    QPointer<PlayerWnd> main_;
    SelectAllField* efMaxWords_ = nullptr;
    QPushButton* createBtn_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* openCustomBtn_ = nullptr;
    QLabel* staticText1_ = nullptr;
    QWidget* imageWell1_ = nullptr;
    QLabel* label1_ = nullptr;
    QComboBox* wordlenPopMenu_ = nullptr;
    QLabel* label2_ = nullptr;
    QComboBox* suffixPopMenu_ = nullptr;
    QLabel* label3_ = nullptr;
    QComboBox* prefixPopupMenu_ = nullptr;
    QWidget* rectangle1_ = nullptr;
    autocreate::PictureBox* canvas1_ = nullptr;
    QPushButton* loadGraphicBtn_ = nullptr;
    QPushButton* photosBtn_ = nullptr;
    QPushButton* removeBtn_ = nullptr;
};
