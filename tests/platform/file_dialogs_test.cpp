// Qt's file dialogs as the player shows them: the open dialog's first filter lists both
// kinds of document in any letter case, Qt's labels stay Qt's, the prompt is a line of
// its own, and the save dialog only picks a name: no ending added, no question asked.
#include "FakePlatform.h"
#include "ModalScript.h"
#include "RecordingWindow.h"

#include "model/Globals.h"
#include "model/PlayerDocuments.h"
#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The file dialog requests a document routine makes, recorded by the fakes.
struct Requests {
    QList<platform::OpenFileSpec> open;
    QList<platform::SaveFileSpec> save;
};
Requests requestsOf(const std::function<void(Globals&, PlayerWindow&)>& routine)
{
    fake::Platform fakes;
    Globals g;
    fake::RecordingWindow w;
    routine(g, w);
    return {fakes.dialogs.openSpecs, fakes.dialogs.saveSpecs};
}

// Runs `inspect` on the file dialog once it is up; the dialog is rejected afterwards
// unless `inspect` closed it.
void whileDialogIsUp(const std::function<void(QFileDialog&)>& inspect)
{
    QTimer::singleShot(0, [inspect] {
        QElapsedTimer clock;
        clock.start();
        QFileDialog* dialog = nullptr;
        while (!dialog && clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        }
        if (!dialog) {
            ADD_FAILURE() << "no file dialog came up";
            return;
        }
        inspect(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
}

// The names the dialog lists in `folder` once it has read the folder.
QStringList listedNames(QFileDialog& dialog, const QString& folder, int expected)
{
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model) return {};
    auto listed = [&] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QStringList names;
        const QModelIndex root = model->index(folder);
        for (int row = 0; row < model->rowCount(root); ++row) {
            const QModelIndex item = model->index(row, 0, root);
            if (model->flags(item) & Qt::ItemIsEnabled) names << model->fileName(item);
        }
        names.sort();
        return names;
    };
    QElapsedTimer clock;
    clock.start();
    while (listed().size() < expected && clock.elapsed() < 5000) {
    }
    QThread::msleep(100);  // anything beyond the expected names would show up meanwhile
    return listed();
}

QString labelText(QFileDialog& dialog, const char* name)
{
    auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// Qt's own labels stay as Qt writes them in a dialog of the same mode.
void expectQtLabels(QFileDialog& dialog)
{
    QFileDialog plain;
    plain.setOption(QFileDialog::DontUseNativeDialog);
    plain.setAcceptMode(dialog.acceptMode());
    for (auto label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType}) {
        SCOPED_TRACE(int(label));
        EXPECT_EQ(dialog.labelText(label).toStdString(), plain.labelText(label).toStdString());
        EXPECT_FALSE(dialog.labelText(label).isEmpty());
    }
}

}  // namespace

TEST(QtFileDialogs, OpenDialogStartsWithEveryDocumentOfBothKindsInAnyCase)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList documents;
    for (const char* ending : {"zdptext", "zdp", "zdqtext", "zd5", "zdq", "zd6"}) {
        const QString lower = QString::fromLatin1(ending);
        documents << QStringLiteral("a.") + lower << QStringLiteral("B.") + lower.toUpper();
    }
    documents << QStringLiteral("Week 3.ZdQtExT");
    const QStringList others{"notes.txt", "zdptext", "a.zdptext.bak", "b.zd"};
    for (const QString& name : documents + others) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    documents.sort();

    // The request File > Open makes.
    const Requests made = requestsOf(documents::LoadFW);
    ASSERT_EQ(made.open.size(), 1);
    platform::OpenFileSpec request = made.open[0];
    request.initialDir = folder.path();
    request.modality = platform::Modality::Application;

    platform::QtPlatform qt;
    whileDialogIsUp([&](QFileDialog& dialog) {
        EXPECT_TRUE(dialog.selectedNameFilter().startsWith(QStringLiteral("Rudozeziz Ozezoz Ivov;Zuzedavev Zandor File")))
            << dialog.selectedNameFilter().toStdString();
        EXPECT_EQ(dialog.nameFilters().size(), 3);
        EXPECT_EQ(listedNames(dialog, folder.path(), int(documents.size())), documents);
        // Qt's own labels; the title and the prompt where a reader looks for them.
        expectQtLabels(dialog);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open Puzzle"));
        EXPECT_EQ(labelText(dialog, "promptLine"), QStringLiteral("Open Zuzedavev Zandor Puzzle"));
    });
    EXPECT_EQ(qt.services().dialogs->openFile(request), QString());
}

TEST(QtFileDialogs, SaveDialogGivesTheNameAsTypedAndAsksNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // The request File > Save As makes.
    const Requests made = requestsOf([](Globals& g, PlayerWindow& w) { documents::SaveAsPZD(g, w); });
    ASSERT_EQ(made.save.size(), 1);
    platform::SaveFileSpec request = made.save[0];
    request.initialDir = folder.path();

    platform::QtPlatform qt;
    whileDialogIsUp([&](QFileDialog& dialog) {
        expectQtLabels(dialog);
        EXPECT_EQ(labelText(dialog, "promptLine"),
                  QStringLiteral("Select a location to Save your Zuzedavev Zandor Player File."));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zuzedavev Zandor Player V7 Save As"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QAbstractButton* action = nullptr;
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) action = button;
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text().toStdString(), "Save It!");
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("Week 3"));
        action->click();
    });
    EXPECT_EQ(qt.services().dialogs->saveFile(request).toStdString(),
              folder.filePath(QStringLiteral("Week 3")).toStdString());

    // Names of files that are there: the dialog has no question of its own about them
    // (the program asks about the file it will really write).
    for (const char* name : {"E.zdqtext", "E.zdptext", "E"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (const char* name : {"E.zdqtext", "E.zdptext", "E"}) {
        SCOPED_TRACE(name);
        QString answer;
        const QList<modal::Seen> seen = modal::run(
            [&] { answer = qt.services().dialogs->saveFile(request); }, {modal::typeName(QString::fromLatin1(name))});
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen[0].kind, QStringLiteral("file dialog"));
        for (const modal::Seen& window : seen.mid(1))
            ADD_FAILURE() << "the dialog asked: " << window.text.toStdString();
        EXPECT_EQ(answer.toStdString(), folder.filePath(QString::fromLatin1(name)).toStdString());
    }
}
