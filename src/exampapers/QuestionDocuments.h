#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace korvel::exampapers {

// The term, exam and exam number a question document belongs to, as the
// windows' `donem`, `yazili_no` and `sinav_no` give them.
struct ExamChoice
{
    QString term;
    QString exam;
    QString examNumber;
};

// The folder tree the question documents are filed in: the folder
// `yazililar` beside the database, then term / exam / exam number.
//   QuestionTree tree(services.dataFolder);
//   const QString folder = tree.examFolder({u"I. DÖNEM"_s, u"I.  YAZILI"_s, u"1"_s});
//   const QString page1 = findQuestionPage(folder, classCode(u"9/A"_s), 1, QuestionReader::HallPrint);
class QuestionTree
{
public:
    explicit QuestionTree(const QString &dataFolder);

    const QString &root() const { return m_root; }
    // `bos.docx`, put in place of a missing page; provided by the user.
    QString blankDocument() const;
    // Levels 1, 2 and 3, each inside the one before. A name that could leave
    // its folder (empty, "." or "..", or holding a separator) is refused with
    // a Turkish error, so no path built from data points outside the root.
    std::array<QString, 3> examFolderLevels(const ExamChoice &exam) const;
    QString examFolder(const ExamChoice &exam) const;

private:
    QString m_root;
};

// The class name without "/" and "\": 9/A gives 9A, 11/YOK gives 11YOK.
QString classCode(const QString &className);

// The name the filing window writes: code, "_", page, the group letter unless
// the group is "Yok", and ".doc" whatever the source document's type.
QString filedDocumentName(const QString &classCode, const QString &page, const QString &group);

// What a document of several pages prints: a view shows a document's first
// page only. "\"9A_1.doc\" belgesi 3 sayfa; kağıtlarda yalnız ilk sayfası
// basılacak, 2–3. sayfaları basılmayacak."
QString unprintedPagesNote(const QString &fileName, int pageCount);

// Who reads the tree; each tries its own names for a page.
enum class QuestionReader {
    HallPrint, // the hall print: "_1.doc" … "_4.doc" only
    Selective, // the selective print: ".doc", else ".docx"
    SelectiveGroupB, // the selective print, group B: "_B1.doc", "_B1.docx", then the filed "_1B.doc", "_1B.docx"
    PdfExport, // the PDF export: pages 1 and 2, ".doc", else ".docx"
};

// The names tried for a page, in order.
QStringList questionDocumentNames(const QString &classCode, int page, QuestionReader reader);

// The first of those names that is a file in the folder; empty when none is.
QString findQuestionPage(const QString &folder, const QString &classCode, int page, QuestionReader reader);

// Pages 1 to 4 of a class as found in the folder; an entry is empty where the
// page is missing.
std::array<QString, 4> findQuestionPages(const QString &folder, const QString &classCode, QuestionReader reader);

} // namespace korvel::exampapers
