// The desktop integration files: the .desktop entry and the document types.
#include "app/DocumentAcceptance.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {
// Every file under test is read from the source tree at the path compiled in, not from an
// installed copy.
QString source(const char* name) { return QStringLiteral(ZZP_SOURCE_DIR "/resources/desktop/") + QLatin1String(name); }
}  // namespace

TEST(DesktopFiles, EntryStartsThePlayerWithFilesForBothDocumentTypes)
{
    QFile f(source("zandorplayer.desktop"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    // The file is split on '\n' and matched with contains, so each expected entry line must match
    // exactly, with no leading or trailing spaces.
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    EXPECT_TRUE(lines.contains("Exec=zandorplayer %F"));
    EXPECT_TRUE(lines.contains("Icon=zandorplayer"));
    EXPECT_TRUE(lines.contains("MimeType=application/x-zandor-player;application/x-zandor-puzzle;"));
    bool education = false;
    for (const QString& l : lines)
        if (l.startsWith("Categories=")) education = l.mid(11).split(';').contains("Education");
    EXPECT_TRUE(education);

    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    // The skip comes after the content checks, so those checks still run and can fail on machines
    // without the validator.
    if (validate.isEmpty()) GTEST_SKIP() << "desktop-file-validate not installed";
    QProcess p;
    p.start(validate, {source("zandorplayer.desktop")});
    // The validator gets 10 seconds. A nonzero exit fails the test and prints the validator's
    // output.
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().constData();
}

TEST(DesktopFiles, MimeTypesDeclareNamesGlobsAndTextParent)
{
    QFile f(source("zandorplayer.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QMap<QString, QStringList> globs;
    QMap<QString, QString> comments, parents;
    QString type;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // The type of the latest mime-type element is remembered, so each following glob, comment
        // and sub-class-of element is filed under it.
        if (xml.name() == QLatin1String("mime-type")) type = xml.attributes().value("type").toString();
        else if (xml.name() == QLatin1String("glob")) {
            globs[type] << xml.attributes().value("pattern").toString();
            // The acceptance tests accept mixed-case endings such as ".ZdPtExT", so no glob may be
            // declared case-sensitive.
            EXPECT_NE(xml.attributes().value("case-sensitive"), QLatin1String("true"));
        } else if (xml.name() == QLatin1String("comment")) comments[type] = xml.readElementText();
        else if (xml.name() == QLatin1String("sub-class-of")) parents[type] = xml.attributes().value("type").toString();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    using documents::Accepted;
    EXPECT_TRUE(globs.contains(documents::mimeType(Accepted::Player)));
    EXPECT_TRUE(globs.contains(documents::mimeType(Accepted::Creator)));
    EXPECT_TRUE(documents::typeIdentifier(Accepted::Player).endsWith(".zdptext"));
    EXPECT_TRUE(documents::typeIdentifier(Accepted::Creator).endsWith(".zdqtext"));
    // QStringList equality compares order too, so the globs must appear in this order in the file.
    EXPECT_EQ(globs["application/x-zandor-player"], QStringList({"*.zdptext", "*.zdp"}));
    EXPECT_EQ(globs["application/x-zandor-puzzle"], QStringList({"*.zdqtext", "*.zd5", "*.zdq", "*.zd6"}));
    // The player's acceptance test knows a player document by this name of its kind.
    EXPECT_EQ(comments["application/x-zandor-player"], "Rudozeziz Ozezoz Ivov");
    // The creator type's comment text must also match exactly.
    EXPECT_EQ(comments["application/x-zandor-puzzle"], "Zuzedavev Zandor File");
    EXPECT_EQ(parents["application/x-zandor-player"], "text/plain");
    EXPECT_EQ(parents["application/x-zandor-puzzle"], "text/plain");
}
