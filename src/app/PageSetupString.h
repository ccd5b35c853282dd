#pragma once
// The page-setup string kept in Globals::settings for the run: a page layout written
// as "key=value" pairs joined by ";" (size id, orientation, margins in millimetres).
// "" stands for the platform's default page setup.

#include <QPageLayout>
#include <QString>

class QWidget;

namespace pagesetup {

QString toString(const QPageLayout& layout);
// The layout of a setup string; the default layout for "" or an unreadable string.
QPageLayout fromString(const QString& setup);
// Shows the platform's page-setup dialog (application-modal) for `setup`; on
// confirmation stores the new string there and returns true.
bool runDialog(QString& setup, QWidget* parent);

}  // namespace pagesetup
