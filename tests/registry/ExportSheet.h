#pragma once

#include <QList>
#include <QString>

namespace korvel::testing {

// One sheet of texts and numbers, saved in any of the forms a school's
// E-Okul exports reach the program in. Rows and columns count from 1.
class ExportSheet
{
public:
    enum class Format { Biff, Xlsx, Ods, Html, SpreadsheetMl };

    void text(int row, int column, const QString &text);
    void number(int row, int column, double value);
    // A date cell where the format has them (BIFF); its shown text elsewhere.
    void date(int row, int column, double serial, const QString &shown);

    void save(const QString &filePath, Format format) const;

private:
    struct Cell
    {
        int row;
        int column;
        enum { Text, Number, Date } kind;
        QString text;
        double value;
    };

    void put(const Cell &cell);
    QList<Cell> sortedCells() const;
    int lastRow() const;
    void saveBiff(const QString &filePath) const;
    void saveXlsx(const QString &filePath) const;
    void saveOds(const QString &filePath) const;
    void saveHtml(const QString &filePath) const;
    void saveSpreadsheetMl(const QString &filePath) const;

    QList<Cell> m_cells;
};

// A file name ending that fits the format, as schools save them.
QString exportSuffix(ExportSheet::Format format);

} // namespace korvel::testing
