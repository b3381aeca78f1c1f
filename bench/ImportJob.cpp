#include "Job.h"
#include "SchoolData.h"
#include "ScratchStore.h"
#include "Stopwatch.h"
#include "registry/EokulImport.h"
#include "registry/ImportWriter.h"
#include "sheets/Workbook.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// The cells the import reads, read with the spreadsheet reader alone: rows 1
// to 200 of the class list, and of the student list the rows its head counts
// add up to. Returns the characters read.
qint64 readImportCells(const EokulFiles &files)
{
    qint64 characters = 0;
    const auto read = [&characters](const sheets::Workbook &book, int row, int column) {
        QString text = book.cellText(row, column);
        characters += text.size();
        return text;
    };
    const sheets::Workbook classes = sheets::Workbook::open(files.classList);
    qint64 rowsToRead = 0;
    for (int row = 1; row <= 200; ++row) {
        if (!read(classes, row, 1).contains(u'-'))
            continue;
        read(classes, row, 11);
        read(classes, row, 13);
        rowsToRead += read(classes, row, 14).toLongLong() + 1;
    }
    const sheets::Workbook students = sheets::Workbook::open(files.studentList);
    for (int row = 2; row <= rowsToRead; ++row) {
        if (read(students, row, 2).isEmpty())
            continue;
        read(students, row, 4);
        read(students, row, 9);
        read(students, row, 14);
    }
    return characters;
}

// The E-Okul import as its window runs it, without the window: both files
// read and checked, then every student replaced in one transaction.
void importExports(store::Store &store, const EokulFiles &files)
{
    const sheets::Workbook classBook = sheets::Workbook::open(files.classList);
    QList<registry::EokulClass> classes = registry::readEokulClasses(classBook, [](int) {});
    registry::sortEokulClasses(classes);
    const sheets::Workbook studentBook = sheets::Workbook::open(files.studentList);
    const registry::EokulStudents read = registry::readEokulStudents(studentBook, classes, [](int, int) {});
    const QString mismatch = registry::blockMismatchQuestion(classes, read.blockSizes);
    if (!mismatch.isEmpty())
        throw std::runtime_error(mismatch.toStdString());
    registry::ImportWriter writer(store);
    for (const registry::ImportStudent &student : read.students)
        writer.add(student);
    writer.commit();
}

class ImportJob : public Job
{
public:
    QString key() const override { return u"import"_s; }
    QString title() const override { return u"E-Okul import"_s; }
    QString floorTitle() const override { return u"cell reads"_s; }
    Target target() const override { return {Target::Kind::Seconds, 0.5}; }

    double runJob(const SchoolData &data) override
    {
        ScratchStore scratch(data.store, data.workFolder);
        return secondsOf([&] { importExports(scratch.store(), data.exports); });
    }

    double runFloor(const SchoolData &data) override
    {
        return secondsOf([&] { m_characters = readImportCells(data.exports); });
    }

private:
    qint64 m_characters = 0;
};

} // namespace

std::unique_ptr<Job> importJob()
{
    return std::make_unique<ImportJob>();
}

} // namespace korvel::bench
