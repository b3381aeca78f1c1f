#pragma once

#include "attendance/PageReading.h"
#include "attendance/SheetLayout.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace korvel::attendance {

// What passes between korvel and the scan reader program: the layouts of the
// sheets it may meet (a file), and back over its standard output either the
// reading of every page or why it refused the scan.
void writeLayouts(const QString &path, const QList<SheetLayout> &layouts);
QList<SheetLayout> readLayouts(const QString &path);

QByteArray pagesAnswer(const QList<PageReading> &pages);
QByteArray refusalAnswer(const QString &message);
// The pages handed back; throws the reader's ScanError, or one saying it
// stopped half way.
QList<PageReading> readAnswer(const QByteArray &answer);

} // namespace korvel::attendance
