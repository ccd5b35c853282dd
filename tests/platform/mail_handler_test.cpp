// Whether the desktop has a mail program: the query's answer, and the real URL opener
// asking a stand-in xdg-mime before it hands a mailto: link over.
#include "platform/MailHandler.h"
#include "platform/qt/QtPlatform.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

TEST(MailHandler, QueryOutputNamesTheHandlerOrNone)
{
    const std::pair<const char*, const char*> cases[] = {
        {"thunderbird.desktop\n", "thunderbird.desktop"},
        {"org.gnome.Evolution.desktop", "org.gnome.Evolution.desktop"},
        {"\n  \n userapp-Mail.desktop  \r\n", "userapp-Mail.desktop"},
        {"", ""},
        {"\n", ""},
        {" \r\n\n", ""},
    };
    for (const auto& [output, handler] : cases)
        EXPECT_EQ(platform::mailHandlerFromQuery(QByteArray(output)), QString::fromLatin1(handler)) << output;
    EXPECT_EQ(platform::mailHandlerQueryArguments(),
              QStringList({"query", "default", "x-scheme-handler/mailto"}));
}

namespace {

// Stands in for the mail program: URL handlers registered with QDesktopServices get
// the link instead of the desktop.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> caught;
public slots:
    void take(const QUrl& url) { caught << url; }
};

// A PATH whose xdg-mime prints `output` and exits with `status`, for the test's life.
class FakeXdgMime {
public:
    FakeXdgMime(const QByteArray& output, int status) : oldPath_(qgetenv("PATH"))
    {
        QFile script(QDir(dir_.path()).filePath(QStringLiteral("xdg-mime")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n[ \"$1 $2 $3\" = \"query default x-scheme-handler/mailto\" ] || exit 9\nprintf '" +
                     output + "'\nexit " + QByteArray::number(status) + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", dir_.path().toLocal8Bit() + ":/usr/bin:/bin");
    }
    ~FakeXdgMime() { qputenv("PATH", oldPath_); }

private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
};

}  // namespace

TEST(MailHandler, RealOpenerRefusesAMailLinkWhenTheDesktopHasNoMailProgram)
{
    platform::QtPlatform qt;
    platform::UrlOpener& urls = *qt.services().urls;
    MailCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "take");
    const QUrl mail(QStringLiteral("mailto:results@example.org?subject=x"));
    {
        FakeXdgMime none("", 0);
        EXPECT_FALSE(urls.open(mail));
        EXPECT_TRUE(catcher.caught.isEmpty());
    }
    {
        FakeXdgMime thunderbird("thunderbird.desktop\\n", 0);
        EXPECT_TRUE(urls.open(mail));
        EXPECT_EQ(catcher.caught, QList<QUrl>{mail});
    }
    {
        // A query that fails tells nothing: the opener decides, as before.
        FakeXdgMime broken("", 3);
        EXPECT_TRUE(urls.open(mail));
        EXPECT_EQ(catcher.caught.size(), 2);
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

#include "mail_handler_test.moc"
