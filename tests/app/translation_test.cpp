// The catalogues of the user's language installed at start-up reach the main window.
#include "ShellFixture.h"

#include "app/App.h"
#include "app/PlayerMenuBar.h"
#include "app/Translations.h"

#include <QLabel>
#include <QMenu>
#include <QTranslator>

TEST_F(ShellTest, ACatalogueOfTheUsersLanguageChangesTheMainWindowsTexts)
{
    auto shown = [](TestWindow& w) {
        return QStringList{w.StaticText2()->text(), w.menuBarInstance()->menu(QStringLiteral("FileMenu"))->title()};
    };
    {
        TestWindow w;
        EXPECT_EQ(shown(w), (QStringList{"Current Clue:", "File"}));
    }

    // No catalogue for the language: nothing is installed.
    EXPECT_TRUE(installTranslations(QLocale(QLocale::German, QLocale::Germany), QStringLiteral(ZZP_TEST_TRANSLATIONS_DIR),
                                    fakes.tempDir())
                    .isEmpty());

    const QList<QTranslator*> installed = installTranslations(
        QLocale(QLocale::French, QLocale::France), QStringLiteral(ZZP_TEST_TRANSLATIONS_DIR), fakes.tempDir());
    ASSERT_EQ(installed.size(), 1);
    {
        TestWindow w;
        EXPECT_EQ(shown(w), (QStringList{"Indice en cours :", "Fichier"}));
    }
    // Our own texts beyond the table go through the same catalogue; texts it lacks keep
    // their English default.
    EXPECT_EQ(App::kPictureError(), QStringLiteral("Erreur d'image"));
    EXPECT_EQ(App::kMailFailed(), QStringLiteral("The results e-mail could not be started."));

    for (QTranslator* t : installed) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}
