// The font table: every role draws one installed face, the same on screen and paper.

#include "platform/Fonts.h"
#include "printing/Graphics.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::FontRole;

// One row of the expected table: a role and the family it must resolve to.
struct RoleFace {
    FontRole role;
    const char* family;
};

// The face each role resolves to on this and every other machine.
const RoleFace kFaces[] = {
    {FontRole::GridLetters, "Liberation Serif"},
    {FontRole::GridNumbers, "Liberation Serif"},
    {FontRole::FormLabels, "Liberation Sans"},
    {FontRole::ClueLists, "Liberation Sans"},
    {FontRole::AboutWindow, "Liberation Sans"},
    {FontRole::PasswordSheet, "Liberation Sans"},
    {FontRole::AutoCreateWindow, "Liberation Sans"},
    {FontRole::PrintOptionsWindow, "Liberation Sans"},
    {FontRole::ResultsWindow, "Liberation Sans"},
    {FontRole::PrintedGridNumbers, "Liberation Serif"},
    {FontRole::PrintedGridLetters, "Liberation Serif"},
    {FontRole::PrintedHeadings, "Liberation Serif"},
    {FontRole::PrintedClueColumns, "Liberation Serif"},
    {FontRole::ResultsReport, "Liberation Serif"},
};

// The family that a font resolves to here.
std::string resolved(const QFont& f) { return QFontInfo(f).family().toStdString(); }

// The font that printing code draws a role in: the printer graphics set to the role's
// face name, as the print routines set it.
QFont printedFont(FontRole role)
{
    // This Graphics object exists only to read back the font produced by a face name; nothing is
    // drawn with it.
    Graphics gr(nullptr);
    gr.TextFont = platform::faceName(role);
    return gr.currentFont();
}

// missingFonts is checked first, so absent installs are listed together in one failure. Each role
// is then checked twice: on screen through QFontInfo, and on a PDF painter. The set of roles seen
// is compared with fontRoles() so that a role added to the table but not to kFaces fails the test.
TEST(FontTable, EveryRoleResolvesToItsInstalledFaceOnScreenAndPaper)
{
    const QStringList missing = platform::missingFonts();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The PDF writer serves as paper: the painter's fontInfo shows what a font resolves to on a
    // non-screen device.
    QPdfWriter pdf(dir.filePath(QStringLiteral("fonts.pdf")));
    QPainter paper(&pdf);
    ASSERT_TRUE(paper.isActive());

    std::set<FontRole> seen;
    for (const RoleFace& row : kFaces) {
        const platform::FontRoleEntry& entry = platform::fontRoleEntry(row.role);
        SCOPED_TRACE(entry.title);
        seen.insert(row.role);
        const platform::Typeface& face = platform::typeface(row.role);
        // The failure text names the package taken from the typeface entry, so a failing check
        // says what to install.
        const std::string install = std::string("\"") + row.family + "\" missing: install the package " +
                                    face.package + " (script/bootstrap)";
        EXPECT_STREQ(face.family, row.family);

        EXPECT_EQ(resolved(platform::font(row.role)), row.family) << install;
        // Roles marked printed go through printer graphics, as the print routines set them. Other
        // roles use platform::font directly.
        paper.setFont(entry.printed ? printedFont(row.role) : platform::font(row.role));
        EXPECT_EQ(paper.fontInfo().family().toStdString(), row.family) << install;
    }
    EXPECT_EQ(seen.size(), platform::fontRoles().size()) << "a role of the table is not checked here";
}

TEST(FontTable, WidgetsThatNameNoFontUseTheDefaultFace)
{
    // Widgets that set no font take the application default, which must resolve to DejaVu Sans.
    EXPECT_EQ(resolved(QGuiApplication::font()), "DejaVu Sans")
        << "install the package fonts-dejavu-core (script/bootstrap)";
}

// The printed grid letters and numbers, and the screen grid numbers, must all resolve to the
// screen grid letters' family.
TEST(FontTable, GridOnScreenAndPrintedGridShareOneFace)
{
    const std::string screen = resolved(platform::font(FontRole::GridLetters));
    EXPECT_EQ(resolved(platform::font(FontRole::GridNumbers)), screen);
    EXPECT_EQ(resolved(printedFont(FontRole::PrintedGridLetters)), screen);
    EXPECT_EQ(resolved(printedFont(FontRole::PrintedGridNumbers)), screen);
}

// Names found in the table map onto its faces, with "arial" matching despite its case, and an
// empty name gives the serif face. A name the table lacks, such as Liberation Mono, is used as
// asked, and typeface returns nullptr for it.
TEST(FontTable, NamesResolveThroughTheTableAndOthersStandAsAsked)
{
    EXPECT_EQ(resolved(platform::namedFont(QStringLiteral("Times"))), "Liberation Serif");
    EXPECT_EQ(resolved(platform::namedFont(QStringLiteral("arial"))), "Liberation Sans");
    EXPECT_EQ(resolved(platform::namedFont(QString())), "Liberation Serif");
    EXPECT_EQ(resolved(platform::namedFont(QStringLiteral("Liberation Mono"))), "Liberation Mono");
    EXPECT_EQ(platform::typeface(QStringLiteral("Courier")), nullptr);
}

}  // namespace
