/*
 * Maps each font role to one of two typefaces through a constant role table, and each typeface to
 * a QFont that asks for the installed family first and the program's face name second. A role goes
 * to its face name, then through typeface() to a Typeface record, then through fontOf to a font;
 * namedFont takes the same path from a name. missingFonts checks the same typefaces against what
 * the font system actually matches.
 */
#include "platform/Fonts.h"

#include <QFontInfo>

#include <array>

namespace platform {
namespace {

// Liberation Serif and Sans have the metrics of Times and Arial: text set in them
// takes the room the forms and page layouts were designed for.
constexpr Typeface kTimes{"Times", "Liberation Serif", "fonts-liberation", QFont::Serif};
constexpr Typeface kArial{"Arial", "Liberation Sans", "fonts-liberation", QFont::SansSerif};

// typeface(name) and missingFonts both scan this list, so a face added here can be found by name
// and is checked for.
constexpr std::array<const Typeface*, 2> kTypefaces{&kTimes, &kArial};

// Printed text without a font name uses the grid's face, so a printed grid draws its
// letters and numbers in the face of the grid on screen.
constexpr const Typeface* kPageDefault = &kTimes;

// One entry per FontRole, 14 in all, and every face name is "Times", "Arial" or "", so
// typeface(role) never dereferences a null pointer.
constexpr std::array<FontRoleEntry, 14> kRoles{{
    {FontRole::GridLetters, "grid letters", "Times", false},
    {FontRole::GridNumbers, "grid numbers", "Times", false},
    {FontRole::FormLabels, "main window labels", "Arial", false},
    {FontRole::ClueLists, "clue lists", "Arial", false},
    {FontRole::AboutWindow, "About window", "Arial", false},
    {FontRole::PasswordSheet, "answer-password sheet", "Arial", false},
    {FontRole::AutoCreateWindow, "auto-create window", "Arial", false},
    {FontRole::PrintOptionsWindow, "print options window", "Arial", false},
    {FontRole::ResultsWindow, "results window", "Arial", false},
    {FontRole::PrintedGridNumbers, "printed grid numbers", "Times", true},
    {FontRole::PrintedGridLetters, "printed grid letters", "", true},
    {FontRole::PrintedHeadings, "printed headings", "", true},
    {FontRole::PrintedClueColumns, "printed clue columns", "", true},
    {FontRole::ResultsReport, "results report", "Times", true},
}};

QFont fontOf(const Typeface& face)
{
    // Qt tries the families in order: "Liberation Serif", then "Times", then any face the serif
    // style hint picks.
    QStringList families{QLatin1String(face.family)};
    if (*face.name) families << QLatin1String(face.name);
    QFont f(families);
    f.setStyleHint(face.kind);
    f.setBold(false);
    return f;
}

}  // namespace

std::span<const FontRoleEntry> fontRoles() { return kRoles; }

const FontRoleEntry& fontRoleEntry(FontRole role)
{
    // A role missing from the table would get the first entry, grid letters.
    for (const FontRoleEntry& e : kRoles)
        if (e.role == role) return e;
    return kRoles.front();
}

const Typeface* typeface(const QString& name)
{
    // "" gives kTimes; "arial" matches kArial because the match ignores case; "Courier" gives
    // nullptr.
    if (name.isEmpty()) return kPageDefault;
    for (const Typeface* t : kTypefaces)
        if (name.compare(QLatin1String(t->name), Qt::CaseInsensitive) == 0) return t;
    return nullptr;
}

const Typeface& typeface(FontRole role) { return *typeface(QLatin1String(fontRoleEntry(role).faceName)); }

QString faceName(FontRole role) { return QLatin1String(fontRoleEntry(role).faceName); }

QFont font(FontRole role) { return fontOf(typeface(role)); }

QFont namedFont(const QString& name)
{
    if (const Typeface* t = typeface(name)) return fontOf(*t);
    // A name outside the table gets neither a fallback family nor a style hint.
    return QFont(name);
}

QStringList missingFonts()
{
    QStringList lines;
    for (const Typeface* t : kTypefaces) {
        const QString family = QLatin1String(t->family);
        // QFontInfo reports the family that was actually matched, so a substituted face shows up
        // as a different name and the family counts as missing.
        if (QFontInfo(QFont(family)).family().compare(family, Qt::CaseInsensitive) == 0) continue;
        lines << QStringLiteral("font \"%1\" (for \"%2\") is not installed: install the package %3 (script/bootstrap)")
                     .arg(family, QLatin1String(t->name), QLatin1String(t->package));
    }
    return lines;
}

}  // namespace platform
