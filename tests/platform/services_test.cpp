/*
 * Checks that a fake::Platform, while it lives, becomes the set the platform accessors return,
 * answers from its scripts and records what was asked, then puts the earlier set back when it goes
 * out of scope. Random answers come from the scripted list first, then from draws within their
 * ranges.
 */
#include "FakePlatform.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(PlatformServices, FakesReplaceAndRestoreTheInstalledSet)
{
    // Kept so that, after the fake's scope ends, the installed dialogs can be compared with the
    // set from before.
    platform::Dialogs* before = platform::services().dialogs;
    {
        fake::Platform fp;
        fp.dialogs.messageAnswers.push_back(platform::MsgButton::Alternate);
        platform::MessageSpec request;
        request.message = QStringLiteral("m");
        EXPECT_EQ(platform::dialogs().message(request), platform::MsgButton::Alternate);
        // The one scripted answer is used up, so this second call gets Action instead.
        EXPECT_EQ(platform::dialogs().message(request), platform::MsgButton::Action);
        ASSERT_EQ(fp.dialogs.messages.size(), 2);
        EXPECT_EQ(fp.dialogs.messages[0].message, QStringLiteral("m"));
        platform::speech().say(QStringLiteral("hello"));
        EXPECT_EQ(fp.speech.spoken, QStringList{QStringLiteral("hello")});
        EXPECT_TRUE(QDir(platform::paths().preferencesDir()).exists());
    }
    EXPECT_EQ(platform::services().dialogs, before);
}

TEST(PlatformServices, ScriptedRandomThenSeeded)
{
    fake::Platform fp;
    fp.random.uniforms = {0.25, 0.5};
    EXPECT_DOUBLE_EQ(platform::random().uniform(), 0.25);
    EXPECT_DOUBLE_EQ(platform::random().uniform(), 0.5);
    // The two scripted uniforms are spent, so every value from here on is drawn. uniform() stays
    // in [0, 1) and inRange(3, 7) includes both ends.
    for (int i = 0; i < 100; ++i) {
        double v = platform::random().uniform();
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
        int n = platform::random().inRange(3, 7);
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 7);
    }
}
