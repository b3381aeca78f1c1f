#pragma once

#include <QString>
#include <QStringList>

namespace korvel::bench {

// Question documents for the exam-paper jobs, made once per school size and
// kept in its work folder: `count` teacher documents (.docx by LibreOffice),
// and the tree of the first exam with two pages per class, each page a copy
// of one of those documents filed under the class's ".doc" name, all
// converted into the cache.
struct QuestionDocumentSet
{
    QString folder;
    QStringList teacherDocuments;
    QString dataFolder; // holds yazililar/, as the database folder does
    QString cacheFolder;

    // Makes whatever is missing; a lock keeps the job and floor processes
    // from making it twice. Raises when LibreOffice cannot make the documents.
    static QuestionDocumentSet prepare(const QString &workFolder, const QStringList &classNames, int count);
};

} // namespace korvel::bench
