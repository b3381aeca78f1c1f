/*
 * Tests QuestionFilingWindow, which copies one exam document into a folder tree under the database
 * folder, once for each ticked class. The folder is built from term, exam and exam number, and the
 * file name from class, sayfa_yonu and group. The tests tick classes, enter a path and click the
 * filing button through the fixture's helpers, then compare the filed copies with the source byte
 * for byte and read the window's result list. Failures are checked for their message and for
 * leaving an earlier document as it was.
 */
#include "WindowFixture.h"
#include "prints/windows/QuestionFilingWindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using korvel::prints::QuestionFilingWindow;

namespace {

// Returns the marker "<yok>" for a file that cannot be opened, so a missing copy does not pass for
// an empty one.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<yok>");
}

// Makes the parent folders first, so tests can plant a file deep in the tree. The content is
// flushed when the file object goes out of scope, and a failed ASSERT leaves this helper, not the
// calling test.
void write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class QuestionFilingWindowTest : public korvel::testing::WindowFixture
{
protected:
    QuestionFilingWindowTest()
    {
        db.addStudent(u"9/A"_s, 1);
        db.addStudent(u"9/B"_s, 2);
        db.addStudent(u"10/A"_s, 3);
        // A .docx by its content (a zip), as a teacher's file is.
        source = sources.filePath(u"Matematik 1. yazılı.docx"_s);
        // The length is given because the data holds a zero byte: without it the array would end
        // after the first 10 bytes. The 22 count the literal's closing zero as well.
        write(source, QByteArray("PK\x03\x04 belge\x00\xff baytlari", 22));
    }

    // Sets all items, so a second call replaces the earlier ticks; a name not in the list is
    // ignored.
    void tick(QuestionFilingWindow &window, const QStringList &classes)
    {
        auto *list = control<QListWidget>(&window, u"sinif"_s);
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(classes.contains(list->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    }

    void file(QuestionFilingWindow &window, const QString &path)
    {
        control<QLineEdit>(&window, u"dosya"_s)->setText(path);
        control<QAbstractButton>(&window, u"Button3"_s)->click();
    }

    // One string per result row with the cells joined by a bar: class, sayfa_yonu, exam number,
    // term, file, group.
    QStringList rows(QuestionFilingWindow &window)
    {
        QStringList out;
        auto *list = control<QTreeWidget>(&window, u"liste"_s);
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c)
                cells.append(list->topLevelItem(i)->text(c));
            out.append(cells.join(u'|'));
        }
        return out;
    }

    // Folder for the choices the window starts with. The two spaces after "I." in the exam's name
    // belong to the path.
    QString firstExamFolder() const { return QDir(db.folder()).filePath(u"yazililar/I. DÖNEM/I.  YAZILI/1"_s); }

    QTemporaryDir sources;
    QString source;
};

} // namespace

TEST_F(QuestionFilingWindowTest, ShowingListsTheClassesAndTheChoices)
{
    QuestionFilingWindow window(services);
    window.show();
    EXPECT_EQ(window.windowTitle(), u"KORVEL - Yazılı Kağıdı Eşleştir"_s);
    auto *classes = control<QListWidget>(&window, u"sinif"_s);
    ASSERT_EQ(classes->count(), 3);
    EXPECT_EQ(classes->item(0)->text(), u"9/A"_s);
    EXPECT_EQ(classes->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(control<QComboBox>(&window, u"sayfa_yonu"_s)->count(), 8);
    EXPECT_EQ(control<QComboBox>(&window, u"grup"_s)->currentText(), u"Yok"_s);
    EXPECT_EQ(control<QComboBox>(&window, u"grup"_s)->itemText(8), u"H"_s);
    EXPECT_EQ(control<QComboBox>(&window, u"sinav_no"_s)->count(), 20);
    EXPECT_TRUE(control<QPlainTextEdit>(&window, u"Memo1"_s)->toPlainText().startsWith(u"Eklenen belgelerde sadece bir sayfa olmalı, \n"_s));
    EXPECT_EQ(control<QTreeWidget>(&window, u"liste"_s)->headerItem()->text(4), u"Dosya"_s);
}

TEST_F(QuestionFilingWindowTest, FilesOneCopyPerTickedClassUnderTheDocName)
{
    QuestionFilingWindow window(services);
    window.show();
    tick(window, {u"9/A"_s, u"9/B"_s});
    choose(&window, u"sayfa_yonu"_s, u"2"_s);
    file(window, source);

    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastMessage().toStdString();
    const QByteArray bytes = contentOf(source);
    // 9/A with sayfa_yonu 2 gives 9A_2: the slash is dropped. The copy ends in .doc though the
    // source is a .docx, and its bytes are unchanged.
    EXPECT_EQ(contentOf(QDir(firstExamFolder()).filePath(u"9A_2.doc"_s)), bytes);
    EXPECT_EQ(contentOf(QDir(firstExamFolder()).filePath(u"9B_2.doc"_s)), bytes);
    EXPECT_EQ(QDir(firstExamFolder()).entryList(QDir::Files), QStringList({u"9A_2.doc"_s, u"9B_2.doc"_s}))
        << "no temporary file is left behind";
    EXPECT_EQ(rows(window), QStringList({u"9/A|2|1|I. DÖNEM|9A_2.doc|Yok"_s, u"9/B|2|1|I. DÖNEM|9B_2.doc|Yok"_s}));
    EXPECT_EQ(control<QLineEdit>(&window, u"kayit"_s)->text(), QDir(firstExamFolder()).filePath(u"9B_2.doc"_s));

    // Again, with a group and another exam: a new folder; the same class is listed twice.
    choose(&window, u"donem"_s, u"II. DÖNEM"_s);
    choose(&window, u"yazili_no"_s, u"II. YAZILI"_s);
    choose(&window, u"sinav_no"_s, u"3"_s);
    choose(&window, u"grup"_s, u"A"_s);
    tick(window, {u"9/A"_s});
    file(window, source);
    // The group letter goes at the end of the name; sayfa_yonu is still 2 from before. The result
    // list keeps the earlier filing's rows, so 2 + 1 gives 3.
    EXPECT_EQ(contentOf(QDir(db.folder()).filePath(u"yazililar/II. DÖNEM/II. YAZILI/3/9A_2A.doc"_s)), bytes);
    EXPECT_EQ(rows(window).size(), 3);
    EXPECT_EQ(rows(window).last(), u"9/A|2|3|II. DÖNEM|9A_2A.doc|A"_s);
}

TEST_F(QuestionFilingWindowTest, FilingAgainReplacesTheDocument)
{
    write(QDir(firstExamFolder()).filePath(u"9A_1.doc"_s), "eski soru");
    QuestionFilingWindow window(services);
    window.show();
    tick(window, {u"9/A"_s});
    file(window, source);
    EXPECT_EQ(contentOf(QDir(firstExamFolder()).filePath(u"9A_1.doc"_s)), contentOf(source));
}

TEST_F(QuestionFilingWindowTest, FailuresAreSaidAndLeaveTheEarlierDocumentIntact)
{
    // /proc/self/mem is a file that cannot be read from its start, even by root.
    struct Case
    {
        QString source;
        QString said;
    };
    const Case cases[] = {
        {u""_s, u"seçiniz"_s},
        {sources.filePath(u"olmayan.docx"_s), u"olmayan.docx"_s},
        {sources.path(), u"bulunamadı"_s},
        {u"/proc/self/mem"_s, u"\"9A_1.doc\" kaydedilemedi"_s},
    };
    const QString earlier = QDir(firstExamFolder()).filePath(u"9A_1.doc"_s);
    // Written once, ahead of the loop, so damage done by one case would show in those after it
    // too.
    write(earlier, "eski soru");
    QuestionFilingWindow window(services);
    window.show();
    tick(window, {u"9/A"_s});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        dialogs.clear();
        file(window, c.source);
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.lastMessage().contains(c.said)) << dialogs.lastMessage().toStdString();
        EXPECT_EQ(contentOf(earlier), QByteArray("eski soru"));
        EXPECT_TRUE(rows(window).isEmpty());
        // A sole entry also shows that no partial or temporary copy stayed behind.
        EXPECT_EQ(QDir(firstExamFolder()).entryList(QDir::Files), QStringList({u"9A_1.doc"_s}));
    }
}

TEST_F(QuestionFilingWindowTest, FolderThatCannotBeMadeStopsBeforeAnyCopy)
{
    // A plain file sits where a folder of the path is needed, so the folder "1" below it cannot be
    // created.
    write(QDir(db.folder()).filePath(u"yazililar/I. DÖNEM/I.  YAZILI"_s), "bir dosya, klasör değil");
    QuestionFilingWindow window(services);
    window.show();
    tick(window, {u"9/A"_s});
    file(window, source);
    EXPECT_EQ(dialogs.messages(), QStringList({u"Klasor Oluşturulamadı!"_s}));
    EXPECT_TRUE(rows(window).isEmpty());
}
