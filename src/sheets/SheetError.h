#pragma once

#include <QString>
#include <stdexcept>

class QXmlStreamReader;

namespace korvel::sheets {

// Why a file could not be read, in Turkish, without the file's name: the
// workbook adds the name when it reports the failure.
class SheetError : public std::runtime_error
{
public:
    // Unopened: refused before its content was read (missing, a folder, not
    // a regular file, empty); the reason reads on after the file's name.
    enum class Kind { Unreadable, NotASpreadsheet, Unopened };

    explicit SheetError(const QString &reason, Kind kind = Kind::Unreadable);

    // A file of some other kind: no sheet to read in it at all.
    static SheetError notASpreadsheet() { return SheetError(QString(), Kind::NotASpreadsheet); }

    QString reason() const { return m_reason; }
    Kind kind() const { return m_kind; }

private:
    QString m_reason;
    Kind m_kind;
};

// Text past the last row or column the imports read.
SheetError tooManyRows();
SheetError tooManyColumns();

// The text of a cell, in the row (0-based) where known, is longer than a
// cell can hold.
SheetError cellTextTooLong(qint64 row = -1);

// The error of a reader that stopped on broken XML.
SheetError xmlError(const QXmlStreamReader &reader);

} // namespace korvel::sheets
