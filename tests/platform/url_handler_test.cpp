// Whether the desktop has a program for a link: the query's answer, and the real URL
// opener asking a stand-in xdg-mime before it hands a mailto: or web link over.
#include "platform/UrlHandler.h"
#include "platform/qt/QtPlatform.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

TEST(UrlHandler, QueryOutputNamesTheHandlerOrNone)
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
        EXPECT_EQ(platform::handlerFromQuery(QByteArray(output)), QString::fromLatin1(handler)) << output;
    EXPECT_EQ(platform::handlerQueryArguments(QStringLiteral("mailto")),
              QStringList({"query", "default", "x-scheme-handler/mailto"}));
    EXPECT_EQ(platform::handlerQueryArguments(QStringLiteral("HTTPS")),
              QStringList({"query", "default", "x-scheme-handler/https"}));
}

TEST(UrlHandler, FallbackBrowsersAreThoseOfBrowserThenDebians)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"", {"x-www-browser", "www-browser"}},
        {"firefox", {"firefox", "x-www-browser", "www-browser"}},
        {"/usr/bin/lynx %s:xdg-open::w3m", {"/usr/bin/lynx", "w3m", "x-www-browser", "www-browser"}},
    };
    for (const auto& [variable, browsers] : cases)
        EXPECT_EQ(platform::fallbackBrowsers(QString::fromLatin1(variable)), browsers) << variable;
}

namespace {

// Stands in for the mail program or the web browser: URL handlers registered with
// QDesktopServices get the link instead of the desktop.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> caught;
public slots:
    void take(const QUrl& url) { caught << url; }
};

// A PATH of one folder, for the test's life, whose xdg-mime answers the query for the
// scheme `scheme` by printing `output` and exiting with `status`; $BROWSER is unset.
class FakeDesktop {
public:
    FakeDesktop(const char* scheme, const QByteArray& output, int status)
        : oldPath_(qgetenv("PATH")), oldBrowser_(qgetenv("BROWSER")), hadBrowser_(qEnvironmentVariableIsSet("BROWSER"))
    {
        program("xdg-mime", QByteArray("[ \"$1 $2 $3\" = \"query default x-scheme-handler/") + scheme +
                                "\" ] || exit 9\nprintf '" + output + "'\nexit " + QByteArray::number(status) + "\n");
        qputenv("PATH", dir_.path().toLocal8Bit());
        qunsetenv("BROWSER");
    }
    ~FakeDesktop()
    {
        qputenv("PATH", oldPath_);
        if (hadBrowser_) qputenv("BROWSER", oldBrowser_);
    }
    // A program of the folder that does nothing; returns its path.
    QString program(const char* name, const QByteArray& body = "exit 0\n")
    {
        const QString path = QDir(dir_.path()).filePath(QString::fromLatin1(name));
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + body);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
    QByteArray oldBrowser_;
    bool hadBrowser_;
};

// The real URL opener, with the links of one scheme caught instead of handed to the desktop.
class RealOpener {
public:
    explicit RealOpener(const QString& scheme) : scheme_(scheme)
    {
        QDesktopServices::setUrlHandler(scheme_, &catcher, "take");
    }
    ~RealOpener() { QDesktopServices::unsetUrlHandler(scheme_); }
    bool open(const QUrl& url) { return qt_.services().urls->open(url); }

    LinkCatcher catcher;

private:
    platform::QtPlatform qt_;
    QString scheme_;
};

}  // namespace

TEST(UrlHandler, RealOpenerRefusesAMailLinkWhenTheDesktopHasNoMailProgram)
{
    RealOpener urls(QStringLiteral("mailto"));
    const QList<QUrl>& caught = urls.catcher.caught;
    const QUrl mail(QStringLiteral("mailto:results@example.org?subject=x"));
    {
        FakeDesktop none("mailto", "", 0);
        none.program("x-www-browser");  // a browser is no mail program
        EXPECT_FALSE(urls.open(mail));
        EXPECT_TRUE(caught.isEmpty());
    }
    {
        FakeDesktop thunderbird("mailto", "thunderbird.desktop\\n", 0);
        EXPECT_TRUE(urls.open(mail));
        EXPECT_EQ(caught, QList<QUrl>{mail});
    }
    {
        // A query that fails tells nothing: the opener decides, as before.
        FakeDesktop broken("mailto", "", 3);
        EXPECT_TRUE(urls.open(mail));
        EXPECT_EQ(caught.size(), 2);
    }
}

// No default program for web pages and none of the browsers xdg-open falls back to: the
// page is not handed over. Any one of them is enough.
TEST(UrlHandler, RealOpenerRefusesAWebPageWhenTheDesktopHasNoBrowser)
{
    RealOpener urls(QStringLiteral("https"));
    const QList<QUrl>& caught = urls.catcher.caught;
    const QUrl page(QStringLiteral("https://www.example.org/PuzzleDownloads.html"));
    int handedOver = 0;
    {
        FakeDesktop none("https", "", 0);
        EXPECT_FALSE(urls.open(page));
        EXPECT_TRUE(caught.isEmpty());
    }
    {
        FakeDesktop named("https", "firefox-esr.desktop\\n", 0);
        EXPECT_TRUE(urls.open(page));
        EXPECT_EQ(caught.size(), ++handedOver);
    }
    for (const char* fallback : {"x-www-browser", "www-browser"}) {
        FakeDesktop debian("https", "", 0);
        debian.program(fallback);
        EXPECT_TRUE(urls.open(page)) << fallback;
        EXPECT_EQ(caught.size(), ++handedOver) << fallback;
    }
    {
        FakeDesktop browserVariable("https", "", 0);
        qputenv("BROWSER", (browserVariable.program("my-browser") + QStringLiteral(" %s")).toLocal8Bit());
        EXPECT_TRUE(urls.open(page));
        EXPECT_EQ(caught.size(), ++handedOver);
    }
    EXPECT_EQ(caught.value(0), page);
}

#include "url_handler_test.moc"
