/*
 * Maps exam choices and classes to the paths of question documents. QuestionTree builds the folder
 * for a term, exam and exam number; classCode and questionDocumentNames give the file names to try
 * in it; findQuestionPage returns the first that exists. Apart from that last check nothing here
 * touches the disk, so a returned folder need not exist.
 */
#include "exampapers/QuestionDocuments.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

namespace {

void requireFolderName(const QString &name)
{
    const bool unsafe = name.isEmpty() || name == u"."_s || name == u".."_s || name.contains(u'/')
        || name.contains(u'\\') || name.contains(QChar(0));
    if (unsafe) {
        throw std::runtime_error(
            u"\"%1\" klasör adı olarak kullanılamaz; yazılı kağıdı klasörü oluşturulamadı."_s.arg(name).toStdString());
    }
}

QString pageName(const QString &classCode, int page, const QString &pattern, const QString &extension)
{
    // The class code is joined outside arg(), so a percent sign in it is not taken as a place
    // marker. Code 9A, page 1 and "_%1B" with ".doc" give 9A_1B.doc.
    return classCode + pattern.arg(page) + extension;
}

} // namespace

QuestionTree::QuestionTree(const QString &dataFolder)
    : m_root(QDir(dataFolder).filePath(u"yazililar"_s))
{
}

QString QuestionTree::blankDocument() const
{
    return QDir(m_root).filePath(u"bos.docx"_s);
}

std::array<QString, 3> QuestionTree::examFolderLevels(const ExamChoice &exam) const
{
    // All three names are checked before a path is built, so one bad level refuses the whole
    // choice.
    requireFolderName(exam.term);
    requireFolderName(exam.exam);
    requireFolderName(exam.examNumber);
    const QString term = QDir(m_root).filePath(exam.term);
    const QString examFolder = QDir(term).filePath(exam.exam);
    return {term, examFolder, QDir(examFolder).filePath(exam.examNumber)};
}

QString QuestionTree::examFolder(const ExamChoice &exam) const
{
    return examFolderLevels(exam)[2];
}

QString classCode(const QString &className)
{
    QString code = className;
    code.remove(u'/');
    code.remove(u'\\');
    return code;
}

QString filedDocumentName(const QString &classCode, const QString &page, const QString &group)
{
    // Group "Yok" gives 9A_1.doc, the name the other readers try first; group B gives 9A_1B.doc,
    // which SelectiveGroupB tries third.
    const QString letter = group == u"Yok"_s ? QString() : group;
    return classCode + u'_' + page + letter + u".doc"_s;
}

QString unprintedPagesNote(const QString &fileName, int pageCount)
{
    // Expects at least 2 pages: 2 names just page 2, while 4 gives the range 2–4.
    const QString unprinted = pageCount == 2 ? u"2. sayfası"_s : u"2–%1. sayfaları"_s.arg(pageCount);
    // One arg() call with all three values fills them in a single pass, so a "%2" inside the file
    // name stays as it is.
    return u"\"%1\" belgesi %2 sayfa; kağıtlarda yalnız ilk sayfası basılacak, %3 basılmayacak."_s.arg(
        fileName, QString::number(pageCount), unprinted);
}

QStringList questionDocumentNames(const QString &classCode, int page, QuestionReader reader)
{
    const QString doc = u".doc"_s;
    const QString docx = u".docx"_s;
    switch (reader) {
    case QuestionReader::HallPrint:
        return {pageName(classCode, page, u"_%1"_s, doc)};
    case QuestionReader::Selective:
        return {pageName(classCode, page, u"_%1"_s, doc), pageName(classCode, page, u"_%1"_s, docx)};
    case QuestionReader::SelectiveGroupB:
        return {pageName(classCode, page, u"_B%1"_s, doc), pageName(classCode, page, u"_B%1"_s, docx),
            pageName(classCode, page, u"_%1B"_s, doc), pageName(classCode, page, u"_%1B"_s, docx)};
    case QuestionReader::PdfExport:
        // No names means nothing is found, so findQuestionPages leaves the entries for pages 3 and
        // 4 empty with this reader.
        if (page > 2)
            return {};
        return {pageName(classCode, page, u"_%1"_s, doc), pageName(classCode, page, u"_%1"_s, docx)};
    }
    return {};
}

QString findQuestionPage(const QString &folder, const QString &classCode, int page, QuestionReader reader)
{
    for (const QString &name : questionDocumentNames(classCode, page, reader)) {
        const QString path = QDir(folder).filePath(name);
        // A folder that happens to have the name is passed over and the next name is tried.
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

std::array<QString, 4> findQuestionPages(const QString &folder, const QString &classCode, QuestionReader reader)
{
    std::array<QString, 4> pages;
    // Pages count from 1 and entries from 0: page 4 lands in pages[3].
    for (int page = 1; page <= 4; ++page)
        pages[page - 1] = findQuestionPage(folder, classCode, page, reader);
    return pages;
}

} // namespace korvel::exampapers
