/*
 * Converts a QPageLayout to a "key=value;..." string and back, and runs the page-setup dialog on
 * that string. fromString starts from A4 portrait with 12.7 mm margins. It overrides only the
 * fields it can read, so a partial string keeps the defaults for the rest.
 */
#include "app/PageSetupString.h"

#include <QMap>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStringList>

namespace pagesetup {

QString toString(const QPageLayout& layout)
{
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    return QStringLiteral("size=%1;orientation=%2;margins=%3,%4,%5,%6")
        .arg(layout.pageSize().key(), layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                                      : QStringLiteral("portrait"))
        .arg(m.left())
        .arg(m.top())
        .arg(m.right())
        .arg(m.bottom());
}

QPageLayout fromString(const QString& setup)
{
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12.7, 12.7, 12.7, 12.7),
                       QPageLayout::Millimeter);
    QMap<QString, QString> values;
    for (const QString& pair : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = pair.indexOf(QLatin1Char('='));
        // Pairs without "=" or with an empty key are dropped. A repeated key keeps its last value.
        if (eq > 0) values.insert(pair.left(eq).trimmed(), pair.mid(eq + 1).trimmed());
    }
    if (values.isEmpty()) return layout;
    // The size is found by comparing every page-size id's key with the stored one. An unknown key
    // leaves A4.
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto sizeId = QPageSize::PageSizeId(id);
        if (QPageSize::key(sizeId) == values.value(QStringLiteral("size"))) {
            layout.setPageSize(QPageSize(sizeId));
            break;
        }
    }
    if (values.value(QStringLiteral("orientation")) == QLatin1String("landscape"))
        layout.setOrientation(QPageLayout::Landscape);
    const QStringList m = values.value(QStringLiteral("margins")).split(QLatin1Char(','));
    // The margins change only when all four numbers parse, so "10,x,10,10" keeps the defaults.
    if (m.size() == 4) {
        bool ok[4];
        const QMarginsF margins(m[0].toDouble(&ok[0]), m[1].toDouble(&ok[1]), m[2].toDouble(&ok[2]),
                                m[3].toDouble(&ok[3]));
        if (ok[0] && ok[1] && ok[2] && ok[3]) layout.setMargins(margins);
    }
    return layout;
}

bool runDialog(QString& setup, QWidget* parent)
{
    QPrinter printer;
    // An empty string leaves the printer's own default layout in place of fromString's A4 default.
    if (!setup.isEmpty()) printer.setPageLayout(fromString(setup));
    QPageSetupDialog dialog(&printer, parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return false;
    setup = toString(printer.pageLayout());
    return true;
}

}  // namespace pagesetup
