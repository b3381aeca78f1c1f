/*
 * Pins down how the question documents of a class are named and found on disk. A class and a page
 * number become a list of candidate names that depends on who reads them, and the search takes the
 * first candidate that is a file in the exam's folder, which the tree builds from term, exam and
 * number.
 */
#include "exampapers/QuestionDocuments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace korvel;
using exampapers::QuestionReader;

TEST(QuestionDocuments, ClassCodeDropsBothSlashes)
{
    EXPECT_EQ(exampapers::classCode(u"9/A"_s), u"9A"_s);
    EXPECT_EQ(exampapers::classCode(u"11/YOK"_s), u"11YOK"_s);
    // The literal holds one backslash and one slash; both go.
    EXPECT_EQ(exampapers::classCode(u"HAZIRLIK\\/B"_s), u"HAZIRLIKB"_s);
}

TEST(QuestionDocuments, FiledNameAlwaysEndsInDoc)
{
    // "Yok" stands for no group and adds nothing, while a group letter follows the page number.
    EXPECT_EQ(exampapers::filedDocumentName(u"9A"_s, u"1"_s, u"Yok"_s), u"9A_1.doc"_s);
    EXPECT_EQ(exampapers::filedDocumentName(u"10B"_s, u"2"_s, u"A"_s), u"10B_2A.doc"_s);
}

TEST(QuestionDocuments, TreeLivesBesideTheDatabaseWithTheTermExamAndNumberAsFolders)
{
    const exampapers::QuestionTree tree(u"/veri"_s);
    EXPECT_EQ(tree.root(), u"/veri/yazililar"_s);
    EXPECT_EQ(tree.blankDocument(), u"/veri/yazililar/bos.docx"_s);
    const auto levels = tree.examFolderLevels({u"II. DÖNEM"_s, u"I.  YAZILI"_s, u"3"_s});
    EXPECT_EQ(levels[0], u"/veri/yazililar/II. DÖNEM"_s);
    EXPECT_EQ(levels[1], u"/veri/yazililar/II. DÖNEM/I.  YAZILI"_s);
    EXPECT_EQ(levels[2], u"/veri/yazililar/II. DÖNEM/I.  YAZILI/3"_s);
}

TEST(QuestionDocuments, NamesThatWouldLeaveTheTreeAreRefused)
{
    const exampapers::QuestionTree tree(u"/veri"_s);
    // Each bad name is tried as term, as exam and as number, since each of the three becomes a
    // folder level of its own.
    for (const QString &bad : {u""_s, u"."_s, u".."_s, u"../x"_s, u"a\\b"_s, u"I. DÖNEM/.."_s}) {
        EXPECT_THROW(tree.examFolder({bad, u"I.  YAZILI"_s, u"1"_s}), std::runtime_error) << bad.toStdString();
        EXPECT_THROW(tree.examFolder({u"I. DÖNEM"_s, bad, u"1"_s}), std::runtime_error) << bad.toStdString();
        EXPECT_THROW(tree.examFolder({u"I. DÖNEM"_s, u"I.  YAZILI"_s, bad}), std::runtime_error) << bad.toStdString();
    }
}

TEST(QuestionDocuments, EachReaderTriesItsOwnNames)
{
    struct Case
    {
        QuestionReader reader;
        int page;
        QStringList names;
    };
    // The order of the names is the order of the search: for group B the _B1 names come before the
    // _1B ones. The PDF export has no names for page 3.
    const Case cases[] = {
        {QuestionReader::HallPrint, 3, {u"9A_3.doc"_s}},
        {QuestionReader::Selective, 4, {u"9A_4.doc"_s, u"9A_4.docx"_s}},
        {QuestionReader::SelectiveGroupB, 1, {u"9A_B1.doc"_s, u"9A_B1.docx"_s, u"9A_1B.doc"_s, u"9A_1B.docx"_s}},
        {QuestionReader::PdfExport, 2, {u"9A_2.doc"_s, u"9A_2.docx"_s}},
        {QuestionReader::PdfExport, 3, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(exampapers::questionDocumentNames(u"9A"_s, c.page, c.reader), c.names) << c.page;
}

TEST(QuestionDocuments, FindsTheFirstNameThatIsAFile)
{
    QTemporaryDir dir;
    for (const QString &name : {u"9A_1.docx"_s, u"9A_2.doc"_s, u"9A_2.docx"_s, u"9A_1B.doc"_s}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QDir(dir.path()).mkdir(u"9A_3.doc"_s); // a folder is no document

    const auto hall = exampapers::findQuestionPages(dir.path(), u"9A"_s, QuestionReader::HallPrint);
    EXPECT_EQ(hall[0], QString()); // the hall print tries ".doc" only
    EXPECT_EQ(hall[1], dir.filePath(u"9A_2.doc"_s));
    EXPECT_EQ(hall[2], QString());

    // No 9A_1.doc was created, so the search moves on to .docx; in the next check both _B1 names
    // are missing and 9A_1B.doc is third in line.
    EXPECT_EQ(
        exampapers::findQuestionPage(dir.path(), u"9A"_s, 1, QuestionReader::Selective), dir.filePath(u"9A_1.docx"_s));
    EXPECT_EQ(exampapers::findQuestionPage(dir.path(), u"9A"_s, 1, QuestionReader::SelectiveGroupB),
        dir.filePath(u"9A_1B.doc"_s));
}
