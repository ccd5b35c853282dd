// Test entry point: an offscreen QApplication for the whole run, then GoogleTest.
#include "platform/Fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zandorplayer-tests"));
    // Drawings are measured in the faces of the font table: say first when one is missing.
    for (const QString& line : platform::missingFonts()) std::fprintf(stderr, "%s\n", qPrintable(line));
    return RUN_ALL_TESTS();
}
