// Every window reads under a light and a dark desktop palette: the text of each
// label, field, button, menu and list row, as really drawn, stands out from what is
// drawn behind it by at least the readable contrast.
//
// With ZZP_SCREENSHOT_DIR set, each window as drawn is also saved there as
// <window>-<palette>.png (run under xvfb-run with QT_QPA_PLATFORM=xcb to see them as
// the desktop shows them).
#include "ShellFixture.h"

#include "app/About.h"
#include "app/PasswordWnd.h"
#include "app/ReadableText.h"
#include "app/SaveprogressWnd.h"
#include "generator/ui/AutoDictWnd.h"
#include "platform/qt/QtPlatform.h"
#include "printing/ui/PPrintWnd.h"
#include "printing/ui/ReportWnd.h"
#include "solving/ui/ClueListBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <iostream>

namespace {

// One measured text holds the control's name, extended by the tab, menu title or cell for controls
// that hold several, and its highest contrast against the background.
struct Reading {
    QString control;
    double ratio = 0;
    QColor text, background;  // the pixel pair of that ratio
};

// The blanked text has the same number of characters, all spaces, so the control keeps text of
// that length but draws no glyphs.
QString blanks(const QString& text) { return QString(text.size(), QLatin1Char(' ')); }

// The window's pixels over `area` (window coordinates).
QImage drawn(QWidget* window, const QRect& area)
{
    // RGB32 lets the two grabs be compared pixel by pixel as plain colour values.
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The contrast of the text in `area` as drawn: the area is drawn with its text and
// again with the text blanked; the pixels that differ are the text, and the ratio is
// the highest between such a pixel and the background drawn under it (the core of the
// glyphs, not their smoothed edges). 1 when no text shows at all.
Reading drawnContrast(QWidget* window, const QRect& area, const std::function<void()>& blank,
                      const std::function<void()>& restore)
{
    // The order matters: grab with text, blank, grab again, then restore at once, so the window is
    // as it was for the next control.
    const QImage with = drawn(window, area);
    blank();
    const QImage without = drawn(window, area);
    restore();
    // The ratio starts at 1, so a control whose blanking changes no pixel reports 1.
    Reading best{QString(), 1, QColor(), QColor()};
    // Only the overlap of both grabs is compared, in case their sizes differ.
    for (int y = 0; y < std::min(with.height(), without.height()); ++y)
        for (int x = 0; x < std::min(with.width(), without.width()); ++x) {
            const QRgb a = with.pixel(x, y);
            const QRgb b = without.pixel(x, y);
            if (a == b) continue;
            // Taking the highest ratio picks a glyph's core, because smoothed edge pixels blend
            // towards the background and give lower ratios.
            const double ratio = ui::contrastRatio(QColor(a), QColor(b));
            if (ratio > best.ratio) best = Reading{QString(), ratio, QColor(a), QColor(b)};
        }
    return best;
}

// This is the control's own rectangle in window coordinates, since drawnContrast grabs from the
// window.
QRect areaOf(QWidget* control, QWidget* window)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// Every visible, enabled control of the window that shows text, measured as drawn.
// Disabled controls are left out, as readability rules leave out inactive controls.
QList<Reading> readWindow(QWidget* window)
{
    // Pending events are handled first, so layouts and shows are done before any grab.
    QCoreApplication::processEvents();
    window->grab();  // the first drawing settles what painting decides (the main window's theme)
    QList<Reading> out;
    // The control pointer is not used; each reading is named by the name passed in.
    auto measure = [&](QWidget* c, const QString& name, const QRect& area, const std::function<void()>& blank,
                       const std::function<void()>& restore) {
        Reading r = drawnContrast(window, area, blank, restore);
        r.control = name;
        out << r;
        Q_UNUSED(c);
    };
    // findChildren returns all descendants, nested ones included.
    for (QWidget* c : window->findChildren<QWidget*>()) {
        // Hidden and disabled controls are skipped, and so are those whose top-level window is
        // another one, such as a dialog parented to this window.
        if (!c->isVisibleTo(window) || !c->isEnabled() || c->window() != window) continue;
        // An unnamed control is reported by its class name.
        const QString name = c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className())
                                                       : c->objectName();
        const QRect area = areaOf(c, window);
        if (auto* label = qobject_cast<QLabel*>(c)) {
            const QString text = label->text();
            if (text.trimmed().isEmpty()) continue;
            measure(c, name, area, [=] { label->setText(blanks(text)); }, [=] { label->setText(text); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
            const QString text = button->text();
            if (text.trimmed().isEmpty()) continue;
            measure(c, name, area, [=] { button->setText(blanks(text)); }, [=] { button->setText(text); });
        } else if (auto* field = qobject_cast<QLineEdit*>(c)) {
            // The line edit inside an editable combo box is left to the combo box branch, which
            // measures the current item's text.
            if (qobject_cast<QComboBox*>(field->parentWidget())) continue;
            // An empty field is measured with what a user would type into it.
            const QString text = field->text();
            // The shown text is set for the first grab and cleared for the blank one, and the
            // field's own text, possibly empty, is put back afterwards.
            const QString shown = text.isEmpty() ? QStringLiteral("Jane Smith 42") : text;
            field->setText(shown);
            measure(c, name, area, [=] { field->clear(); }, [=] { field->setText(shown); });
            field->setText(text);
        } else if (auto* menu = qobject_cast<QComboBox*>(c)) {
            // A closed combo box draws only its current item, so only that item's text is blanked.
            const int row = menu->currentIndex();
            const QString text = menu->itemText(row);
            measure(c, name, area, [=] { menu->setItemText(row, blanks(text)); },
                    [=] { menu->setItemText(row, text); });
        } else if (auto* box = qobject_cast<QGroupBox*>(c)) {
            const QString text = box->title();
            if (text.isEmpty()) continue;
            measure(c, name, area, [=] { box->setTitle(blanks(text)); }, [=] { box->setTitle(text); });
        } else if (auto* tabs = qobject_cast<QTabBar*>(c)) {
            // Each tab is measured on its own rectangle and named bar:tab.
            for (int i = 0; i < tabs->count(); ++i) {
                const QString text = tabs->tabText(i);
                measure(c, name + QLatin1Char(':') + text, QRect(tabs->mapTo(window, tabs->tabRect(i).topLeft()),
                                                                tabs->tabRect(i).size()),
                        [=] { tabs->setTabText(i, blanks(text)); }, [=] { tabs->setTabText(i, text); });
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(c)) {
            // Actions with empty text or an empty geometry, such as separators or hidden ones, are
            // skipped.
            for (QAction* a : bar->actions()) {
                const QRect r = bar->actionGeometry(a);
                if (a->text().isEmpty() || r.isEmpty()) continue;
                const QString text = a->text();
                measure(c, name + QLatin1Char(':') + text, QRect(bar->mapTo(window, r.topLeft()), r.size()),
                        [=] { a->setText(blanks(text)); }, [=] { a->setText(text); });
            }
        } else if (auto* list = qobject_cast<ClueListBox*>(c)) {
            // Each visible row, on its own stripe colour.
            for (int row = 0; row < list->rowCount(); ++row)
                for (int col = 0; col < list->columnCount(); ++col) {
                    // rowCount by columnCount covers every cell, and a cell with no item or empty
                    // text is skipped.
                    QTableWidgetItem* item = list->item(row, col);
                    // The selected row is drawn in the desktop's own selection colours.
                    if (!item || item->text().isEmpty() || item->isSelected()) continue;
                    // Clipping to the viewport measures a partly scrolled cell only where it
                    // shows; a cell wholly out of view gives an empty rectangle and is skipped.
                    const QRect r = list->visualItemRect(item).intersected(list->viewport()->rect());
                    if (r.isEmpty()) continue;
                    const QString text = item->text();
                    measure(c, QStringLiteral("%1 row %2.%3").arg(name).arg(row).arg(col),
                            QRect(list->viewport()->mapTo(window, r.topLeft()), r.size()),
                            [=] { item->setText(blanks(text)); }, [=] { item->setText(text); });
                }
        }
    }
    return out;
}

// Every role is set explicitly, and the disabled text roles are dimmed to #808080, which the
// colour-following test below checks.
QPalette darkPalette()
{
    // A dark desktop as measured: window #2d2d2d, buttons #3c3c3c, light text.
    const QColor window(0x2d, 0x2d, 0x2d), button(0x3c, 0x3c, 0x3c), base(0x1e, 0x1e, 0x1e);
    const QColor text(0xee, 0xee, 0xee), dim(0x80, 0x80, 0x80);
    // QPalette(button, window) derives all roles first; the setColor calls below then replace each
    // one.
    QPalette p(button, window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x46, 0x46, 0x46));
    p.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    p.setColor(QPalette::Dark, QColor(0x1a, 0x1a, 0x1a));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, Qt::black);
    // Only the Disabled group of the three text roles is changed, so active and inactive text keep
    // the light colour.
    for (const QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, dim);
    return p;
}

// A message box of the real dialogs, read while it is up and then dismissed.
QList<Reading> readMessageBox(const std::function<void()>& show, QList<QImage>& pictures)
{
    QList<Reading> out;
    // show() blocks while the modal box runs its own event loop. The zero-delay timer fires inside
    // that loop, finds the visible message box, reads and grabs it and ends it with done(0), so
    // show() returns and out holds the readings. If no box is up, out stays empty, which the test
    // reports as no text measured.
    QTimer::singleShot(0, [&] {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
        if (!box) return;
        out = readWindow(box);
        pictures << box->grab().toImage();
        box->done(0);
    });
    show();
    return out;
}

struct WindowCase {
    const char* name;
    // Builds and shows the window on the main window; returns it (nullptr: none).
    std::function<QWidget*(TestWindow&)> open;
};

// Runs each test once with the style's standard palette and once with the dark one. The fake
// appearance is told the same, and the screen is 1280 x 800.
class Readability : public ShellTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The application palette is saved here and restored in TearDown, so later tests get back
        // the palette they had.
        saved_ = QApplication::palette();
        dark_ = GetParam();
        QApplication::setPalette(dark_ ? darkPalette() : QApplication::style()->standardPalette());
        fakes.appearance.dark = dark_;
        fakes.screen.geometry = QRect(0, 0, 1280, 800);
    }
    void TearDown() override
    {
        QApplication::setPalette(saved_);
        // Windows closed with delete-on-close are deleted before the shell fixture tears down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ShellTest::TearDown();
    }
    QString paletteName() const { return dark_ ? QStringLiteral("dark") : QStringLiteral("light"); }
    // A picture is saved only when ZZP_SCREENSHOT_DIR is set.
    void keep(const QString& window, const QImage& picture)
    {
        const QString dir = qEnvironmentVariable("ZZP_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        picture.save(QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(window, paletteName())));
    }

    bool dark_ = false;
    QPalette saved_;
};

}  // namespace

// Reads the main window and each secondary window, then two message boxes of the real dialogs, and
// requires every measured text in each to reach kReadableContrast.
TEST_P(Readability, EveryTextOfEveryWindowStandsOutFromItsBackground)
{
    TestWindow main;
    loadSample(main);
    main.show();
    main.AcrossLBox()->selectPosition(0);  // the current-clue line shows a clue
    // Dialog requests recorded while loading are dropped.
    fakes.dialogs.clear();

    // Each case opens its window on the main window. About-Credits takes the About instance with
    // its second tab shown, so the credits text is measured too.
    const WindowCase windows[] = {
        {"PlayerWnd", [](TestWindow& w) -> QWidget* { return &w; }},
        {"ReportWnd",
         [](TestWindow& w) -> QWidget* {
             auto* r = ReportWnd::instance(&w);
             r->show();
             return r;
         }},
        {"AutoDictWnd", [](TestWindow& w) -> QWidget* { return AutoDictWnd::instance(&w); }},
        {"PPrintWnd",
         [](TestWindow& w) -> QWidget* {
             auto* p = new PPrintWnd(&w, theGlobals());
             p->setAttribute(Qt::WA_DeleteOnClose);
             p->show();
             return p;
         }},
        {"PasswordWnd", [](TestWindow& w) -> QWidget* { return PasswordWnd::instance(&w); }},
        {"SaveprogressWnd", [](TestWindow& w) -> QWidget* { return SaveprogressWnd::instance(&w); }},
        {"About", [](TestWindow& w) -> QWidget* { return About::instance(&w); }},
        {"About-Credits",
         [](TestWindow& w) -> QWidget* {
             About* a = About::instance(&w);
             a->TabPanel1()->setCurrentIndex(1);
             return a;
         }},
    };

    std::map<QString, QList<Reading>> readings;
    for (const WindowCase& c : windows) {
        QWidget* window = c.open(main);
        ASSERT_NE(window, nullptr) << c.name;
        readings[QLatin1String(c.name)] = readWindow(window);
        keep(QLatin1String(c.name), window->grab().toImage());
        // The main window and the About window stay open, and every other window is closed once
        // read.
        if (window != &main && QString::fromLatin1(c.name) != QLatin1String("About")) window->close();
        // Deferred deletes run now, so a PPrintWnd closed with delete-on-close is gone before the
        // next window opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The message boxes of the real dialogs: a note with its buttons, and the plain box
    // of the error report.
    platform::QtPlatform qt;
    platform::Dialogs& dialogs = *qt.services().dialogs;
    QList<QImage> pictures;
    readings[QStringLiteral("MessageBox")] = readMessageBox(
        [&] {
            platform::MessageSpec request;
            request.message = QStringLiteral("Password Request");
            request.explanation = QStringLiteral("The answers will appear briefly then be erased.");
            request.actionCaption = QStringLiteral("OK");
            request.alternateCaption = QStringLiteral("Cancel");
            request.showAlternate = true;
            request.icon = platform::Icon::Note;
            dialogs.message(request);
        },
        pictures);
    readings[QStringLiteral("ErrorReport")] = readMessageBox(
        [&] { dialogs.simpleMessage(QStringLiteral("An error occurred.\r\rType: Runtime Exception\rModule: \r")); },
        pictures);
    // Pictures are kept only when both boxes were caught, so the first is the note and the second
    // the report.
    if (pictures.size() == 2) {
        keep(QStringLiteral("MessageBox"), pictures[0]);
        keep(QStringLiteral("ErrorReport"), pictures[1]);
    }

    // Every window must yield at least one measured text, and every text must reach the readable
    // contrast. The lowest reading of each window is printed to show its margin.
    for (const auto& [window, list] : readings) {
        EXPECT_FALSE(list.isEmpty()) << window.toStdString() << ": no text measured";
        const Reading* lowest = nullptr;
        for (const Reading& r : list) {
            EXPECT_GE(r.ratio, ui::kReadableContrast)
                << paletteName().toStdString() << " " << window.toStdString() << " " << r.control.toStdString() << ": "
                << r.text.name().toStdString() << " on " << r.background.name().toStdString();
            if (!lowest || r.ratio < lowest->ratio) lowest = &r;
        }
        if (lowest)
            std::cout << "contrast " << paletteName().toStdString() << " " << window.toStdString() << ": lowest "
                      << lowest->ratio << " (" << lowest->control.toStdString() << ") of " << list.size()
                      << " texts\n";
    }
}

// The false and true parameters become the Light and Dark instances.
INSTANTIATE_TEST_SUITE_P(LightAndDark, Readability, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Dark" : "Light"; });

// The ratio is symmetric: black and white give 21 either way, #777777 on white comes just under
// 4.5, and black on the dark window is about 1.5.
TEST(ReadableText, ContrastFollowsTheLuminanceFormula)
{
    EXPECT_NEAR(ui::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ui::contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(ui::contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(ui::contrastRatio(Qt::black, QColor(0x2d, 0x2d, 0x2d)), 1.5, 0.05);
}

// readableOn keeps the wanted colour where it reads on the background, else the fallback, else
// black or white, whichever reads. On #2d2d2d neither black nor #404040 reads, so white is chosen;
// red and #909090 both fail on #808080, so black is chosen.
TEST(ReadableText, FixedColourStaysWhereItReadsElseThePalettesThenBlackOrWhite)
{
    const QColor light(0xee, 0xee, 0xee), darkGrey(0x2d, 0x2d, 0x2d), red(Qt::red);
    struct Case {
        const char* what;
        QColor background, wanted, fallback, expected;
    };
    const Case cases[] = {
        {"black on a light window", QColor(0xef, 0xef, 0xef), Qt::black, Qt::black, Qt::black},
        {"black on a white field of its own", Qt::white, Qt::black, light, Qt::black},
        {"black on a dark window", darkGrey, Qt::black, light, light},
        {"black on a dark button", QColor(0x3c, 0x3c, 0x3c), Qt::black, light, light},
        {"neither reads on dark", darkGrey, Qt::black, QColor(0x40, 0x40, 0x40), Qt::white},
        {"neither reads on light", QColor(0xf0, 0xf0, 0xf0), Qt::white, QColor(0xe0, 0xe0, 0xe0), Qt::black},
        {"red on mid grey", QColor(0x80, 0x80, 0x80), red, QColor(0x90, 0x90, 0x90), Qt::black},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::readableOn(c.background, c.wanted, c.fallback), c.expected) << c.what;
}

// The fixed black set by setTextColour holds on the light palette. On the dark one the label takes
// the palette's light text and dim disabled text, and back on light it is black again.
TEST_F(ShellTest, FixedTextColourFollowsTheDesktopTurningDarkAndBack)
{
    const QPalette saved = QApplication::palette();
    auto switchTo = [](const QPalette& p) {
        QApplication::setPalette(p);
        QCoreApplication::processEvents();  // widgets take up the new palette
    };
    switchTo(QApplication::style()->standardPalette());
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Max Words (100)"), &window);
    ui::setTextColour(label, Qt::black);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    switchTo(darkPalette());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xee, 0xee, 0xee));
    EXPECT_EQ(label->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    switchTo(QApplication::style()->standardPalette());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The palette the test began with is restored for the tests that follow.
    switchTo(saved);
}
