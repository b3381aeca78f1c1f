#pragma once

#include "QStringPrinter.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace korvel::testing {

// Writes a zip file with these members, in this order.
void writeZip(const QString &filePath, const QList<QPair<QString, QByteArray>> &members);

// A one-sheet .xlsx around the given <sheetData> content; the shared strings
// and styles parts are left out when empty.
void writeXlsx(const QString &filePath, const QString &sheetData, const QStringList &sharedStrings = {},
    const QString &styles = {}, const QString &mergeCells = {});

// A one-sheet .ods around the given <table:table> content.
void writeOds(const QString &filePath, const QString &tableContent);

void writeBytes(const QString &filePath, const QByteArray &bytes);

// XML text with & < > " escaped.
QString xmlEscaped(const QString &text);

// The message opening the file gives, or "(açıldı)" when it opens.
QString workbookOpenError(const QString &path);

} // namespace korvel::testing
