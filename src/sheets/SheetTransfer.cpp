/*
 * Carries a sheet or a refusal between two processes as a QDataStream. Both answers start with a
 * mark and a kind byte; cells follow one by one, then the rows marked as legacy encoded. The
 * reading side must take the fields in the order and widths they were written, and gives out cells
 * only if the whole answer was read.
 */
#include "sheets/SheetTransfer.h"

#include "sheets/SheetError.h"

#include <QDataStream>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

constexpr quint32 answerMark = 0x4B534831; // "KSH1"

enum class Answer : quint8 { Cells, Refusal };

void startAnswer(QDataStream &stream, Answer answer)
{
    // Must match the version set in readHandedBack, as it decides how a QString is laid out.
    stream.setVersion(QDataStream::Qt_6_4);
    stream << answerMark << quint8(answer);
}

SheetError readerStopped()
{
    return SheetError(u"dosya bozuk; okunurken okuma programı yarıda kaldı."_s);
}

} // namespace

void writeSheet(QIODevice &out, const CellGrid &cells)
{
    QDataStream stream(&out);
    startAnswer(stream, Answer::Cells);
    cells.forEachCell([&stream](int row, int column, const QString &text) {
        // A 1 announces each cell and a 0 ends them, so no count is needed ahead. "Ali" in row 2,
        // column 0 goes out as 1, 2, 0, "Ali".
        stream << quint8(1) << qint32(row) << qint32(column) << text;
    });
    stream << quint8(0);
    const QList<int> legacyRows = cells.legacyEncodedRows();
    stream << qint32(legacyRows.size());
    for (const int row : legacyRows)
        stream << qint32(row);
}

void writeRefusal(QIODevice &out, const SheetError &error)
{
    QDataStream stream(&out);
    startAnswer(stream, Answer::Refusal);
    stream << quint8(error.kind()) << error.reason();
}

CellGrid readHandedBack(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_6_4);
    quint32 mark = 0;
    quint8 answer = 0;
    stream >> mark >> answer;
    if (stream.status() != QDataStream::Ok || mark != answerMark)
        throw readerStopped();

    if (Answer(answer) == Answer::Refusal) {
        quint8 kind = 0;
        QString reason;
        stream >> kind >> reason;
        if (stream.status() != QDataStream::Ok)
            throw readerStopped();
        const auto known = SheetError::Kind(kind);
        // A kind byte outside the enum, such as 7, becomes Unreadable.
        throw SheetError(reason,
            known == SheetError::Kind::NotASpreadsheet || known == SheetError::Kind::Unopened
                ? known
                : SheetError::Kind::Unreadable);
    }

    CellGrid cells;
    quint8 more = 0;
    for (stream >> more; more == 1 && stream.status() == QDataStream::Ok; stream >> more) {
        qint32 row = 0;
        qint32 column = 0;
        QString text;
        stream >> row >> column >> text;
        cells.set(row, column, text);
    }
    qint32 legacyRows = 0;
    stream >> legacyRows;
    // The status check stops the loop at the end of the data, however large the count read.
    for (qint32 i = 0; i < legacyRows && stream.status() == QDataStream::Ok; ++i) {
        qint32 row = 0;
        stream >> row;
        cells.markLegacyEncoded(row);
    }
    // Catches an answer cut short in any field, and a kind byte that is neither Cells nor Refusal.
    // The cells gathered so far are dropped.
    if (stream.status() != QDataStream::Ok || Answer(answer) != Answer::Cells)
        throw readerStopped();
    return cells;
}

} // namespace korvel::sheets
