/*
 * Turns a synthetic school into two Excel workbooks by building CSV text in memory, writing it to
 * the target folder and handing both files to a single soffice process. CsvRow puts each value in
 * its fixed column, and the two list builders differ only in which columns they fill. The CSV
 * files are removed after both workbooks have been found, so a failed conversion leaves them in
 * the folder.
 */
#include "EokulExport.h"

#include "SyntheticSchool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

constexpr int columns = 14;

// One CSV line; cells are given by their 1-based column.
class CsvRow
{
public:
    // Begins with 14 empty cells, so a row with a single cell set still has its 13 commas and the
    // columns stay aligned.
    CsvRow() { m_cells.resize(columns); }
    CsvRow &set(int column, const QString &text)
    {
        // Column 1 is index 0; the column has to lie between 1 and 14.
        m_cells[column - 1] = text;
        return *this;
    }
    QString line() const
    {
        QStringList quoted;
        // A cell with a comma or a double quote is wrapped in quotes and its inner quotes are
        // doubled, so a"b becomes "a""b". A line break does not cause quoting, so cell text has to
        // be free of them.
        for (const QString &cell : m_cells)
            quoted.append(cell.contains(u',') || cell.contains(u'"')
                    ? u'"' + QString(cell).replace(u"\""_s, u"\"\""_s) + u'"'
                    : cell);
        return quoted.join(u',') + u'\n';
    }

private:
    QStringList m_cells;
};

QString classListCsv(const SyntheticSchool &school)
{
    QString csv = CsvRow().set(1, school.name + u" Sınıf Listesi"_s).line();
    csv += CsvRow().set(1, u"Sınıf / Şube"_s).set(11, u"Erkek"_s).set(13, u"Kız"_s).set(14, u"Toplam"_s).line();
    for (const SyntheticClass &c : school.classes)
        csv += CsvRow()
                   .set(1, u"-%1. Sınıf / %2 Şubesi"_s.arg(c.level, c.branch))
                   .set(11, QString::number(c.boys()))
                   .set(13, QString::number(c.girls()))
                   .set(14, QString::number(c.students.size()))
                   .line();
    return csv;
}

QString studentListCsv(const SyntheticSchool &school)
{
    QList<const SyntheticClass *> sorted;
    for (const SyntheticClass &c : school.classes)
        sorted.append(&c);
    // Compares names as text, not as numbers: a name starting with 10 comes before one starting
    // with 9. Only pointers move, and the school keeps its own order.
    std::sort(sorted.begin(), sorted.end(),
        [](const SyntheticClass *a, const SyntheticClass *b) { return a->name() < b->name(); });

    QString csv = CsvRow()
                      .set(1, u"Sıra"_s)
                      .set(2, u"Öğrenci No"_s)
                      .set(4, u"Adı"_s)
                      .set(9, u"Soyadı"_s)
                      .set(14, u"Cinsiyeti"_s)
                      .line();
    for (qsizetype k = 0; k < sorted.size(); ++k) {
        const SyntheticClass &c = *sorted[k];
        // The first class follows the header directly, so three classes give two caption rows.
        if (k > 0)
            csv += CsvRow().set(1, u"%1. Sınıf / %2 Şubesi"_s.arg(c.level, c.branch)).line();
        int order = 0;
        for (const SyntheticStudent &s : c.students)
            csv += CsvRow()
                       .set(1, QString::number(++order))
                       .set(2, QString::number(s.studentNumber))
                       .set(4, s.givenName)
                       .set(9, s.surname)
                       .set(14, s.gender)
                       .line();
    }
    return csv;
}

void writeText(const QString &path, const QString &text)
{
    QFile file(path);
    // The destructor flushes and closes the file on return, before soffice is started to read it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error(u"Cannot write %1"_s.arg(path).toStdString());
}

void convertToXls(const QStringList &csvFiles, const QString &folder)
{
    // A separate profile keeps this process from being handed over to a LibreOffice session the
    // user already has open.
    QStringList arguments{u"-env:UserInstallation=file:///tmp/korvel-bench-lo"_s, u"--headless"_s,
        // comma, double quote, UTF-8, from line 1
        u"--infilter=CSV:44,34,76,1"_s, u"--convert-to"_s, u"xls:MS Excel 97"_s, u"--outdir"_s, folder};
    arguments += csvFiles;
    QProcess soffice;
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    soffice.start(u"soffice"_s, arguments);
    // Waits up to five minutes. A soffice that cannot be started also ends here, because
    // waitForFinished then returns false.
    if (!soffice.waitForFinished(300000) || soffice.exitStatus() != QProcess::NormalExit || soffice.exitCode() != 0)
        throw std::runtime_error(u"LibreOffice could not convert the E-Okul exports: %1 %2"_s
                                     .arg(soffice.errorString(), QString::fromLocal8Bit(soffice.readAll()))
                                     .toStdString());
}

} // namespace

EokulFiles writeEokulExports(const SyntheticSchool &school, const QString &folder)
{
    const QDir dir(folder);
    const QString classCsv = dir.filePath(u"sinif_listesi.csv"_s);
    const QString studentCsv = dir.filePath(u"ogrenci_listesi.csv"_s);
    writeText(classCsv, classListCsv(school));
    writeText(studentCsv, studentListCsv(school));
    convertToXls({classCsv, studentCsv}, folder);

    // The converter keeps each base name and changes the extension. It can exit with code 0
    // without writing a file, hence the check for both.
    const EokulFiles files{dir.filePath(u"sinif_listesi.xls"_s), dir.filePath(u"ogrenci_listesi.xls"_s)};
    for (const QString &path : {files.classList, files.studentList})
        if (!QFileInfo::exists(path))
            throw std::runtime_error(u"LibreOffice wrote no %1"_s.arg(path).toStdString());
    QFile::remove(classCsv);
    QFile::remove(studentCsv);
    return files;
}

} // namespace korvel::bench
