#pragma once
// Shared set-up of the shell tests: the platform fakes, a fresh puzzle state, and a
// main window whose quit request and later-issue windows are counted instead of run.

#include "app/PlayerWnd.h"
#include "model/Globals.h"
#include "model/PlayerDocuments.h"

#include "FakePlatform.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

class TestWindow : public PlayerWnd {
public:
    TestWindow()
    {
        quitRequest = [this] { ++quits; };
        pageSetupDialog = [this](QString& setup) {
            ++pageSetups;
            if (!pageSetupAnswer) return false;
            setup = *pageSetupAnswer;
            return true;
        };
    }
    void openPrintOptions() override
    {
        ++printOptions;
        theGlobals().ButtonPressed = printOptionsAnswer;
    }
    bool PrintGPage() override
    {
        ++prints;
        return true;
    }
    void openResultsWindow() override { ++results; }
    void openAutoCreateWindow() override { ++autoCreates; }

    int quits = 0, pageSetups = 0, printOptions = 0, prints = 0, results = 0, autoCreates = 0;
    QString printOptionsAnswer = QStringLiteral("Cancel");
    std::optional<QString> pageSetupAnswer;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { theGlobals() = Globals{}; }
    void TearDown() override { theGlobals() = Globals{}; }

    // A copy of a bundled sample puzzle in the test's own folder.
    QString sampleCopy(const QString& name = QStringLiteral("Solar System.zdptext"))
    {
        const QString from = QStringLiteral(ZZP_SOURCE_DIR "/resources/samples/") + name;
        const QString to = QDir(fakes.tempDir()).filePath(name);
        QFile::remove(to);
        EXPECT_TRUE(QFile::copy(from, to)) << from.toStdString();
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        return to;
    }
    // Opens the sample in the window as a document from the desktop.
    QString loadSample(PlayerWnd& w)
    {
        const QString path = sampleCopy();
        w.openDocumentFromDesktop(path);
        EXPECT_GT(theGlobals().totalwords, 0);
        fakes.dialogs.clear();
        return path;
    }
    // The texts of the recorded message boxes, "message|explanation".
    QStringList boxes() const
    {
        QStringList out;
        for (const platform::MessageSpec& m : fakes.dialogs.messages) out << m.message + QLatin1Char('|') + m.explanation;
        return out;
    }

    fake::Platform fakes;
};
