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
    explicit SheetError(const QString &reason);

    QString reason() const { return m_reason; }

private:
    QString m_reason;
};

// The error of a reader that stopped on broken XML.
SheetError xmlError(const QXmlStreamReader &reader);

} // namespace korvel::sheets
