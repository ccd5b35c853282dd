// The save notice, the About window and the Help pages, the answer-password sheet,
// FindLocale and the report of an unexpected error.
#include "ShellFixture.h"

#include "XdgDesktop.h"
#include "app/About.h"
#include "app/App.h"
#include "app/AppConfig.h"
#include "app/FindLocale.h"
#include "app/PasswordWnd.h"
#include "app/SaveprogressWnd.h"
#include "app/SelectAllField.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrlQuery>

namespace {
// Runs the event loop until `done` holds or `ms` have passed; true when it held.
template <class F>
bool waitFor(F done, int ms)
{
    // The clock starts before the first check, so `ms` bounds the whole wait. Each pass lets
    // events run for up to 20 ms, so the wait can go past `ms` by about one pass.
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // done() is checked once more instead of trusting the loop's exit, so a condition met during
    // the last pass still gives true even when time has also run out.
    return done();
}
}  // namespace

// The notice is kept as one window. A second showSaveNotice while it is open gives back the same
// window, and its remaining time may only hold or shrink, so the 1500 ms single-shot timer is not
// restarted. Once the timer has closed it, a new call builds a fresh notice.
TEST_F(ShellTest, SaveNoticeClosesItselfAndIsNotRebuiltWhileOpen)
{
    TestWindow w;
    w.showSaveNotice();
    SaveprogressWnd* notice = SaveprogressWnd::existing();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->windowTitle(), "Save");
    EXPECT_EQ(notice->StaticText1()->text(), "Zuzedavev Save Successful!");
    EXPECT_EQ(notice->size(), QSize(378, 87));
    EXPECT_TRUE(notice->Timer1()->isSingleShot());
    EXPECT_EQ(notice->Timer1()->interval(), 1500);
    // This is taken before events run, so the later comparison shows whether the second call
    // restarted the countdown. A restart would put the remaining time back near 1500, above this
    // value.
    const int left = notice->Timer1()->remainingTime();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    w.showSaveNotice();  // a second save while it is open
    EXPECT_EQ(SaveprogressWnd::existing(), notice);
    EXPECT_LE(notice->Timer1()->remainingTime(), left);
    // 3000 ms allows twice the 1500 ms interval, so a slow run still sees the notice close by
    // itself.
    EXPECT_TRUE(waitFor([] { return SaveprogressWnd::existing() == nullptr; }, 3000));
    w.showSaveNotice();  // after it has gone, a new one
    EXPECT_NE(SaveprogressWnd::existing(), nullptr);
    SaveprogressWnd::existing()->close();
    // Pending deferred deletes are run here so that the check sees the window after its close has
    // taken full effect.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SaveprogressWnd::existing(), nullptr);
}

TEST_F(ShellTest, AboutShowsTheVersionAndMailsAnEncodedBugReport)
{
    TestWindow w;
    // _AppleAbout_Action returns false here. The window it opens is reached through
    // About::existing().
    EXPECT_FALSE(w._AppleAbout_Action());
    About* about = About::existing();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->StaticText7()->text(), "V7.0.3");
    EXPECT_EQ(about->size(), QSize(320, 387));
    EXPECT_EQ(about->TabPanel1()->currentIndex(), 0);
    // The second tab is chosen before asking again, so the next check can tell a reused window
    // (still on tab 1) from a rebuilt one (back on tab 0).
    about->TabPanel1()->setCurrentIndex(1);
    w._AppleAbout_Action();  // brings the same window to the front
    EXPECT_EQ(About::existing(), about);
    EXPECT_EQ(about->TabPanel1()->currentIndex(), 1);

    about->EmailButton()->click();
    ASSERT_EQ(fakes.urls.opened.size(), 1);
    const QUrl mail = fakes.urls.opened.first();
    EXPECT_EQ(mail.scheme(), "mailto");
    // The query is read fully decoded to check its words. The raw encoded form is then checked on
    // its own, so spaces must be sent as %20 and never as bare spaces in the URL given to the
    // opener.
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Bug Report V7.0.3");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), "State:- Problem; OS Type; Machine Specs; Printer");
    const QByteArray encoded = mail.toEncoded();
    EXPECT_FALSE(encoded.contains(' ')) << encoded.constData();
    EXPECT_TRUE(encoded.contains("Bug%20Report%20V7.0.3")) << encoded.constData();
    EXPECT_TRUE(fakes.dialogs.messages.isEmpty());

    // The mail link is index 0, and the Velk button, web site and downloads give indices 1, 2 and
    // 3. So the Velk link must equal the web site, and the downloads page is that URL plus
    // /PuzzleDownloads.html.
    about->VelkButton()->click();
    w._HelpWebSite_Action();
    w._HelpPuzzleDownloads_Action();
    ASSERT_EQ(fakes.urls.opened.size(), 4);
    EXPECT_EQ(fakes.urls.opened[1], fakes.urls.opened[2]);
    EXPECT_EQ(fakes.urls.opened[3].toString(), fakes.urls.opened[2].toString() + "/PuzzleDownloads.html");
    EXPECT_EQ(fakes.urls.opened[2].scheme(), "https");

    // It closes once it stops being the active window; the next About starts afresh.
    QEvent deactivate(QEvent::WindowDeactivate);
    // A WindowDeactivate event sent straight to the window, followed by running deferred deletes,
    // is enough for existing() to report no window.
    QCoreApplication::sendEvent(about, &deactivate);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(About::existing(), nullptr);
    w._AppleAbout_Action();
    // The fresh window opens on tab 0, though the previous one was left on tab 1.
    EXPECT_EQ(About::existing()->TabPanel1()->currentIndex(), 0);
    About::existing()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ShellTest, BugReportThatNoMailProgramTookSaysSo)
{
    TestWindow w;
    w._AppleAbout_Action();
    About* about = About::existing();
    ASSERT_NE(about, nullptr);
    // With the fake opener refusing every URL, the mailto link is still tried once. The failure
    // becomes one application-modal box naming the support address.
    fakes.urls.answer = false;
    about->EmailButton()->click();
    ASSERT_EQ(fakes.urls.opened.size(), 1);
    EXPECT_EQ(fakes.urls.opened[0].scheme(), "mailto");
    // The address stands in the box, for writing from another mail program.
    EXPECT_EQ(boxes(), QStringList({"The bug report e-mail could not be started.|No mail program took the message to " +
                                    config::supportEmail() +
                                    ". Set up a mail program and try again, or write to that address yourself."}));
    EXPECT_EQ(fakes.dialogs.messages[0].modality, platform::Modality::Application);
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {
// Every web page the program links to, as a user opens them: Help > Free Web Downloads,
// Help > ZDP on the Web, then About's "Visit Velk Software". The About window stays open.
About* openEveryWebPage(TestWindow& w)
{
    // The order of these triggers fixes the order of fakes.urls.opened: downloads page, web site,
    // then the Velk link. Callers index that list by position.
    w.menuItem(QStringLiteral("HelpPuzzleDownloads"))->trigger();
    w.menuItem(QStringLiteral("HelpWebSite"))->trigger();
    w.menuItem(QStringLiteral("AppleAbout"))->trigger();
    About* about = About::existing();
    // If the About window did not open, this returns nullptr without clicking, and the caller's
    // ASSERT reports it.
    if (about) about->VelkButton()->click();
    return about;
}

QString webPageBox(const QString& page)
{
    return "The web page could not be opened.|No web browser took the address " + page +
           ". Set up a web browser, then try again.";
}
}  // namespace

TEST_F(ShellTest, WebPageThatNoBrowserTookSaysSo)
{
    TestWindow w;
    fakes.urls.answer = false;
    About* about = openEveryWebPage(w);
    ASSERT_NE(about, nullptr);
    // There is one URL per link and one box per URL, each box built from the URL actually
    // recorded. So the boxes follow the trigger order, and the first is the downloads page.
    ASSERT_EQ(fakes.urls.opened.size(), 3);
    QStringList expected;
    for (const QUrl& page : fakes.urls.opened) expected << webPageBox(page.toString());
    EXPECT_EQ(boxes(), expected);
    EXPECT_TRUE(expected[0].contains("/PuzzleDownloads.html"));
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The Help menu's pages and the About window's links through the desktop's real opener:
// with a browser but no mail program, then with neither. A page shows a box only when no
// browser took it; the bug report needs a mail program, which a browser is not.
TEST_F(ShellTest, LinksSayWhatTheDesktopsOpenerDidNotTake)
{
    // pages lists the URLs in the order openEveryWebPage opens them: downloads, web site, then the
    // Velk link, which equals the web site.
    const QString home = config::homePage();
    const QStringList pages{home + "/PuzzleDownloads.html", home, home};
    const QString mailBox = "The bug report e-mail could not be started.|No mail program took the message to " +
                            config::supportEmail() +
                            ". Set up a mail program and try again, or write to that address yourself.";
    for (const bool browser : {true, false}) {
        SCOPED_TRACE(browser ? "a browser" : "no browser");
        fakes.dialogs.clear();
        // The desktop is built afresh in each pass, and only the browser pass registers firefox.
        XdgDesktop desktop;
        if (browser) desktop.program(QStringLiteral("firefox"));
        RealUrlOpener opener;
        TestWindow w;
        About* about = openEveryWebPage(w);
        ASSERT_NE(about, nullptr);
        about->EmailButton()->click();

        QStringList expected;
        // Without a browser, each page gives its own box, in open order, before the mail box. With
        // a browser, only the mail box appears, since neither pass sets up a mail program.
        if (!browser)
            for (const QString& page : pages) expected << webPageBox(page);
        expected << mailBox;
        EXPECT_EQ(boxes(), expected);
        std::vector<std::string> handedOver;
        if (browser)
            for (const QString& page : pages) handedOver.push_back(page.toStdString());
        // With a browser, it receives the three URLs in open order, one call each. With no
        // browser, the expected list of calls is empty.
        EXPECT_EQ(desktop.calls(QStringLiteral("firefox")), handedOver);
        about->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The third argument is the master word. The cases show that either word matches ignoring case,
// that spaces are not trimmed (" secret" fails), and that an empty entry fails even when the
// teacher password is empty too.
TEST(PasswordWnd, AcceptsTeacherPasswordOrMasterWordIgnoringCase)
{
    struct Case {
        const char* entry;
        const char* teacher;
        bool ok;
    };
    const Case cases[] = {
        {"secret", "SeCrEt", true}, {"moka", "", true}, {"MoKa", "other", true}, {"", "", false},
        {"", "x", false},           {"wrong", "secret", false}, {" secret", "secret", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PasswordWnd::accepts(QLatin1String(c.entry), QLatin1String(c.teacher), QStringLiteral("MOKA")), c.ok)
            << c.entry << "/" << c.teacher;
}

// Only a right password followed by OK in the confirmation adds a peek. A wrong one shows an error
// box, clears the field and keeps the sheet open. Alternate, captioned Cancel, closes the sheet
// with peeks unchanged.
TEST_F(ShellTest, PasswordSheetCountsAConfirmedPeekOnly)
{
    TestWindow w;
    loadSample(w);
    Globals& g = theGlobals();
    g.Playerpassword = "Teach";
    g.peeks = 2;
    const QString teacher = g.Playerpassword;

    PasswordWnd* sheet = PasswordWnd::instance(&w);
    EXPECT_EQ(sheet->PasswordEF()->echoMode(), QLineEdit::Password);
    sheet->PasswordEF()->setText("nope");
    sheet->PushButton1()->click();
    EXPECT_EQ(boxes(), QStringList({"Password Error|That password is incorrect. Try again or ask your Teacher."}));
    EXPECT_EQ(sheet->PasswordEF()->text(), "");
    EXPECT_EQ(PasswordWnd::existing(), sheet);

    // Right password, then Cancel in the confirmation: nothing counted.
    fakes.dialogs.clear();
    // Alternate is the confirmation's button captioned Cancel, as the checks below show; that box
    // has no separate Cancel button.
    fakes.dialogs.messageAnswers = {platform::MsgButton::Alternate};
    sheet->PasswordEF()->setText("teach");
    sheet->PushButton1()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(PasswordWnd::existing(), nullptr);
    EXPECT_EQ(g.peeks, 2);
    EXPECT_EQ(w.showsolution, 0);
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
    EXPECT_EQ(fakes.dialogs.messages[0].actionCaption, "OK");
    EXPECT_EQ(fakes.dialogs.messages[0].alternateCaption, "Cancel");
    EXPECT_FALSE(fakes.dialogs.messages[0].showCancel);

    // Right password and OK: one peek, the answers shown until the peek timer.
    fakes.dialogs.messageAnswers = {platform::MsgButton::Action};
    // The Cancel path left no sheet (existing() was nullptr), so instance() is asked again for
    // one.
    sheet = PasswordWnd::instance(&w);
    // "moka" is not the teacher's "Teach", yet it is accepted, and the stored teacher password
    // stays as it was.
    sheet->PasswordEF()->setText("moka");
    sheet->PushButton1()->click();
    EXPECT_EQ(g.peeks, 3);
    EXPECT_EQ(w.Hintcnt1()->text(), "3");
    EXPECT_EQ(w.showsolution, 1);
    EXPECT_TRUE(w.Timer2()->isActive());
    EXPECT_EQ(g.Playerpassword, teacher);  // never changed
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ShellTest, PasswordSheetTabsFromTheFieldToOkThenCancel)
{
    TestWindow w;
    PasswordWnd* sheet = PasswordWnd::instance(&w);
    // The widgets that Tab stops at, in the order Tab visits them from the field.
    QList<QWidget*> stops;
    // This walks the focus chain from the field and keeps only widgets that take Tab focus,
    // stopping once three are found.
    for (QWidget* x = sheet->PasswordEF(); stops.size() < 3; x = x->nextInFocusChain())
        if (x->focusPolicy() & Qt::TabFocus) stops << x;
    EXPECT_EQ(stops, (QList<QWidget*>{sheet->PasswordEF(), sheet->PushButton1(), sheet->PushButton2()}));
    EXPECT_EQ(sheet->PushButton1()->text(), "OK");
    sheet->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// For fr_FR, de_CH@currency=CHF and pt_PT, only the language part is returned. zh_HK and pt_BR
// come back whole with a notice of the available languages. A bare "fr" and the hyphenated "en-AU"
// are returned unchanged, each with its own box.
TEST_F(ShellTest, FindLocaleGivesTheLanguageAndNoticesForSomeLocales)
{
    struct Case {
        const char* locale;
        const char* result;
        const char* box;  // "" none
    };
    const Case cases[] = {
        {"fr_FR", "fr", ""},
        {"de_CH@currency=CHF", "de", ""},
        {"zh_HK", "zh_HK", "Current Languages and Dictionaries Avaliable are|English and French"},
        {"pt_BR", "pt_BR", "Current Languages and Dictionaries Avaliable are|English and French"},
        {"pt_PT", "pt", ""},
        {"fr", "fr", "Unknown Language|fr"},
        {"en-AU", "en-AU", "I don't know what country you are in??|Please select a different language."},
    };
    for (const Case& c : cases) {
        fakes.dialogs.clear();
        fakes.locale.value = QLatin1String(c.locale);
        EXPECT_EQ(FindLocale(), QLatin1String(c.result)) << c.locale;
        // An empty box string means no box at all, so an empty list is expected rather than a list
        // with one empty entry.
        EXPECT_EQ(boxes(), *c.box ? QStringList({QLatin1String(c.box)}) : QStringList()) << c.locale;
    }
}

TEST_F(ShellTest, AnUncaughtErrorShowsTheUnexpectedErrorBoxAndTheProgramGoesOn)
{
    bool after = false;
    // The first call's error is caught and reported as one box. The second call still runs its
    // body, so one failure does not stop later work.
    runGuarded([] { throw std::runtime_error("boom"); });
    runGuarded([&] { after = true; });
    EXPECT_TRUE(after);
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
    const platform::MessageSpec& box = fakes.dialogs.messages.first();
    EXPECT_EQ(box.message, "Unexpected Error.");
    EXPECT_EQ(box.explanation,
              "You may be able to continue working, but your crossword may be lost or might be corrupt (8)");
    EXPECT_FALSE(box.showCancel);
    EXPECT_EQ(box.modality, platform::Modality::Application);
    EXPECT_TRUE(App::Event_UnhandledException());
}

TEST_F(ShellTest, ErrorInTheGridRenderingIsReportedWithItsRoutine)
{
    TestWindow w;
    Globals& g = theGlobals();
    g.rsMyModule = "Change";
    // A real throw and catch hands HandleMyError a live exception_ptr. The out_of_range is
    // reported under its own type name, with the module set in rsMyModule just before.
    try {
        throw std::out_of_range("index 26");
    } catch (...) {
        Globals::HandleMyError(std::current_exception());
    }
    // QChar 13 is a carriage return. The expected text separates its lines with it, puts a blank
    // line after the heading and ends with one.
    const QChar cr(13);
    EXPECT_EQ(fakes.dialogs.simpleMessages,
              QStringList({QStringLiteral("An error occurred.") + cr + cr + "Type: Out Of Bounds Exception" + cr +
                           "Module: Change" + cr + "Message: index 26" + cr}));
}

// The long form stops at the major number and the short form at major.minor, while versionNumber
// gives all three parts.
TEST(AppVersion, VersionTexts)
{
    EXPECT_EQ(App::versionNumber(), "7.0.3");
    EXPECT_EQ(App::longVersion(), "Zuzedavev Zandor Player V7");
    EXPECT_EQ(App::shortVersion(), "Zuzedavev Zandor Player V7.0");
}
