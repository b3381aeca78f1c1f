#pragma once

#include "QStringPrinter.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace korvel::testing {

// A sheet saved as semicolon-separated text, one list per row.
inline void writeSheet(const QString &filePath, const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows)
        text += row.join(u';') + u"\r\n";
    QFile file(filePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// A row with the given texts in the given columns (counted from 1).
inline QStringList cells(const QList<QPair<int, QString>> &placed)
{
    QStringList row;
    for (const auto &[column, text] : placed) {
        while (row.size() < column)
            row.append(QString());
        row[column - 1] = text;
    }
    return row;
}

// A class row of an E-Okul class list.
inline QStringList eokulClass(const QString &caption, int boys, int girls, const QString &count)
{
    return cells({{1, caption}, {11, QString::number(boys)}, {13, QString::number(girls)}, {14, count}});
}

inline QStringList eokulClass(const QString &caption, int count)
{
    return eokulClass(caption, count / 2, count - count / 2, QString::number(count));
}

// A student row of an E-Okul student list.
inline QStringList eokulStudent(
    const QString &number, const QString &name, const QString &surname, const QString &gender = QStringLiteral("Erkek"))
{
    return cells({{1, QStringLiteral("x")}, {2, number}, {4, name}, {9, surname}, {14, gender}});
}

// The student list E-Okul writes: a header row, then the blocks of the classes
// in their sorted order, each closed by one row without a school number.
inline QList<QStringList> eokulStudentList(const QList<int> &blockSizes, int firstNumber = 1)
{
    QList<QStringList> rows{cells({{1, QStringLiteral("Sıra")}, {2, QStringLiteral("Öğrenci No")}})};
    int number = firstNumber;
    for (const int size : blockSizes) {
        for (int i = 0; i < size; ++i, ++number)
            rows.append(eokulStudent(QString::number(number), QStringLiteral("Ad%1").arg(number),
                QStringLiteral("Soyad%1").arg(number), number % 2 ? QStringLiteral("Erkek") : QStringLiteral("Kız")));
        rows.append(cells({{1, QStringLiteral("Toplam")}}));
    }
    return rows;
}

} // namespace korvel::testing
