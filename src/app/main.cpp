// Start-up of Zuzedavev Zandor Player.
#include "model/Globals.h"
#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::QtPlatform qtPlatform;
    platform::install(qtPlatform.services());
    QLabel label(QStringLiteral("Zuzedavev Zandor Player V7"));
    label.resize(400, 200);
    label.show();
    return app.exec();
}
