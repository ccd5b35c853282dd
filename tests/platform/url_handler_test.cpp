// The real URL opener on Linux: the system's xdg-open, on a desktop of the test's own,
// says whether a program took a link; a mail link needs the desktop's mail program.
#include "platform/UrlHandler.h"
#include "platform/qt/QtPlatform.h"

#include "XdgDesktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QUrl kPage(QStringLiteral("https://www.example.org/PuzzleDownloads.html"));
const std::string kPageText = kPage.toString().toStdString();
const QUrl kMail(QStringLiteral("mailto:results@example.org?subject=Zuzedavev%20Results&body=Peeks%3A%20%201%0D%0A"));

bool openWithRealOpener(const QUrl& link)
{
    platform::QtPlatform qt;
    return qt.services().urls->open(link);
}

// Runs the event loop until `done` holds or `ms` have passed; true when it held.
template <class F>
bool waitFor(F done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        usleep(20000);
    }
    return done();
}

// Stands in for the desktop when xdg-open is missing: a URL handler registered with
// QDesktopServices gets the links of its scheme.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> caught;
public slots:
    void take(const QUrl& url) { caught << url; }
};

}  // namespace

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

// With no default browser named, xdg-open falls back to the browsers it knows and to
// $BROWSER; whatever it finds takes the page. Only when none takes it is the page refused.
TEST(UrlOpener, AWebPageIsRefusedOnlyWhenNoBrowserTookIt)
{
    struct Case {
        const char* name;
        const char* browser;     // the stand-in on the PATH, "" for none
        const char* body;        // what it does after logging its arguments
        const char* browserVar;  // $BROWSER, nullptr for unset
        bool asDefault;          // the desktop names it as its default for https
        bool taken;
    };
    const Case cases[] = {
        {"firefox, a browser xdg-open knows", "firefox", "exit 0\n", nullptr, false, true},
        {"chromium", "chromium", "exit 0\n", nullptr, false, true},
        {"Debian's x-www-browser", "x-www-browser", "exit 0\n", nullptr, false, true},
        {"a browser named in $BROWSER", "my-browser", "exit 0\n", "my-browser %s", false, true},
        {"the desktop's default browser", "my-browser", "exit 0\n", nullptr, true, true},
        {"no browser at all", "", "", nullptr, false, false},
        {"the only browser fails", "firefox", "exit 1\n", nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XdgDesktop desktop;
        const QString browser = QString::fromLatin1(c.browser);
        if (c.asDefault)
            desktop.defaultProgram(QStringLiteral("https"), browser, c.body);
        else if (!browser.isEmpty())
            desktop.program(browser, c.body);
        if (c.browserVar) desktop.set("BROWSER", c.browserVar);
        EXPECT_EQ(openWithRealOpener(kPage), c.taken);
        if (!browser.isEmpty()) {
            EXPECT_EQ(desktop.calls(browser), std::vector<std::string>{kPageText});
        }
    }
}

// A mail link goes to the desktop's mail program. A web browser, which xdg-open would
// fall back to, opens no new message: without a mail program the link is refused.
TEST(UrlOpener, AMailLinkNeedsTheDesktopsMailProgram)
{
    struct Case {
        const char* name;
        const char* mailBody;  // the mail program's body, nullptr for none
        bool taken;
    };
    const Case cases[] = {
        {"a mail program takes it", "exit 0\n", true},
        {"the mail program fails", "exit 1\n", false},
        {"no mail program, a browser", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XdgDesktop desktop;
        desktop.program(QStringLiteral("firefox"));
        if (c.mailBody) desktop.defaultProgram(QStringLiteral("mailto"), QStringLiteral("mailer"), c.mailBody);
        EXPECT_EQ(openWithRealOpener(kMail), c.taken);
        EXPECT_EQ(desktop.calls(QStringLiteral("mailer")),
                  c.mailBody ? std::vector<std::string>{kMail.toEncoded().toStdString()} : std::vector<std::string>{});
        EXPECT_TRUE(desktop.calls(QStringLiteral("firefox")).empty());
    }
}

// Outside a desktop environment xdg-open runs the browser in its foreground. The opener
// takes a page still showing after its wait as taken, and from then on leaves xdg-open
// and the browser alone: neither the opener going away nor the player quitting stops
// them, and the ended xdg-open is collected.
TEST(UrlOpener, ABrowserStillRunningTookThePageAndRunsOnItsOwn)
{
    XdgDesktop desktop;
    // The browser outlives the opener's wait, then tells whether xdg-open still runs,
    // writing to the output it was given as well.
    const QByteArray body = QFile::encodeName(XdgDesktop::tool(QStringLiteral("sleep"))) + " " +
                            QByteArray::number(platform::kLinkOpenerAnswerMs / 1000 + 2) +
                            "\necho still here; echo still here >&2\n"
                            "case \"$(cat /proc/$PPID/stat 2>/dev/null)\" in\n"
                            "  *') Z '*|'') echo 'done, xdg-open gone' >> \"$LOG\" ;;\n"
                            "  *) echo 'done, xdg-open running' >> \"$LOG\" ;;\n"
                            "esac\n";
    desktop.program(QStringLiteral("firefox"), body);
    const QString browser = QStringLiteral("firefox");
    const std::vector<std::string> finished{kPageText, "done, xdg-open running"};

    ASSERT_EQ(XdgDesktop::childProcessCount(), 0);
    EXPECT_TRUE(openWithRealOpener(kPage));
    EXPECT_EQ(desktop.calls(browser), std::vector<std::string>{kPageText});  // showing, not waited for
    EXPECT_TRUE(waitFor([&] { return desktop.calls(browser).size() == 2; }, 20000));
    EXPECT_EQ(desktop.calls(browser), finished);
    EXPECT_TRUE(waitFor([] { return XdgDesktop::childProcessCount() == 0; }, 5000));

    // The player opens the page and quits while the browser shows it.
    std::fflush(nullptr);
    const pid_t player = fork();
    ASSERT_GE(player, 0);
    if (player == 0) _exit(openWithRealOpener(kPage) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(player, &status, 0), player);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(waitFor([&] { return desktop.calls(browser).size() == 4; }, 20000));
    EXPECT_EQ(desktop.calls(browser), (std::vector<std::string>{finished[0], finished[1], finished[0], finished[1]}));
}

// Without xdg-open, Qt's own opener hands the link over, as on other systems.
TEST(UrlOpener, WithoutXdgOpenQtsOpenerHandsTheLinkOver)
{
    LinkCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "take");
    {
        XdgDesktop desktop;
        desktop.program(QStringLiteral("firefox"));
        desktop.removeOpener();
        EXPECT_TRUE(openWithRealOpener(kPage));
        EXPECT_TRUE(desktop.calls(QStringLiteral("firefox")).empty());
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(catcher.caught, QList<QUrl>{kPage});
}

#include "url_handler_test.moc"
