/*
 * Files a teacher's question document for the ticked classes and checks the copies on disk, the
 * rows listed in the window and the dialogs shown. The path goes into the source box and a press
 * of the file button does the rest: the document is test-converted and its pages counted, a
 * document of several pages is asked about, and then one copy per class is written below the
 * database folder by term, exam and exam number. The sample documents are made once for the whole
 * suite with LibreOffice, and without it each test is skipped. The last test hands the filed
 * document on to the hall printing window, which reads the same folder.
 */
#include "OfficeDocument.h"
#include "Placements.h"
#include "WindowFixture.h"
#include "exampapers/windows/HallExamPapersWindow.h"
#include "exampapers/windows/QuestionFilingWindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
namespace headerControlsNames = korvel::prints::headerControlsNames;
namespace questionFilingNames = korvel::exampapers::questionFilingNames;
namespace hallExamPapersNames = korvel::exampapers::hallExamPapersNames;
using korvel::exampapers::HallExamPapersWindow;
using korvel::exampapers::QuestionFilingWindow;

namespace {

// A file that cannot be opened gives "<yok>" rather than empty bytes, so a missing copy is told
// apart from an empty one in a failed comparison.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<yok>");
}

// Makes the parent folders first, so a test can place a document before the window has created any
// folder. It returns void because ASSERT_TRUE can only be used in a function that does.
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
    // A teacher's one-page and three-page documents, made once by LibreOffice.
    static void SetUpTestSuite()
    {
        // Without LibreOffice the paths stay empty. That is passed on through the constructor to
        // SetUp, which does the skipping.
        if (korvel::testing::officeProgram().isEmpty())
            return;
        made = new QTemporaryDir;
        onePage = korvel::testing::makeDocx(made->path(), u"Matematik 1. yazılı"_s, u"<p>1) Soru</p>"_s);
        threePages = korvel::testing::makeDocx(made->path(), u"Üç sayfa"_s,
            u"<p>1</p><p style=\"page-break-before: always\">2</p><p style=\"page-break-before: always\">3</p>"_s);
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir also removes its folder and the documents in it. When the
        // setup returned early the pointer is null, and deleting null does nothing.
        delete made;
        made = nullptr;
    }

    QuestionFilingWindowTest()
    {
        // The window's class list comes from the students, so one student per class is enough to
        // get the three classes.
        db.addStudent(u"9/A"_s, 1);
        db.addStudent(u"9/B"_s, 2);
        db.addStudent(u"10/A"_s, 3);
        if (onePage.isEmpty())
            return;
        // Each test works on its own copy, so the document shared by the suite stays as it was
        // made. An empty source tells SetUp that there was nothing to copy.
        source = sources.filePath(u"Matematik 1. yazılı.docx"_s);
        QFile::copy(onePage, source);
    }

    void SetUp() override
    {
        if (source.isEmpty())
            GTEST_SKIP() << "LibreOffice is not installed";
    }

    void tick(QuestionFilingWindow &window, const QStringList &classes)
    {
        auto *list = control<QListWidget>(&window, questionFilingNames::classes);
        // Sets every line, ticked or not, so the classes given replace earlier ticks instead of
        // adding to them.
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(classes.contains(list->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    }

    void file(QuestionFilingWindow &window, const QString &path)
    {
        control<QLineEdit>(&window, questionFilingNames::source)->setText(path);
        control<QAbstractButton>(&window, questionFilingNames::fileButton)->click();
    }

    // Joins the cells of each row with bars, for example "9/A|2|1|I. DÖNEM|9A_2.doc|Yok": class,
    // page, exam number, term, file and group.
    QStringList rows(QuestionFilingWindow &window)
    {
        QStringList out;
        auto *list = control<QTreeWidget>(&window, questionFilingNames::filed);
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c)
                cells.append(list->topLevelItem(i)->text(c));
            out.append(cells.join(u'|'));
        }
        return out;
    }

    // The folder for the choices the window starts with. "I.  YAZILI" has two spaces and must be
    // written so, since the folder is named after the exam's text as it stands; "II. YAZILI" has
    // only one.
    QString firstExamFolder() const { return QDir(db.folder()).filePath(u"yazililar/I. DÖNEM/I.  YAZILI/1"_s); }

    QTemporaryDir sources;
    QString source;
    static inline QTemporaryDir *made = nullptr;
    static inline QString onePage;
    static inline QString threePages;
};

} // namespace

TEST_F(QuestionFilingWindowTest, ShowingListsTheClassesAndTheChoices)
{
    QuestionFilingWindow window(services);
    window.show();
    EXPECT_EQ(window.windowTitle(), u"KORVEL - Yazılı Kağıdı Eşleştir"_s);
    auto *classes = control<QListWidget>(&window, questionFilingNames::classes);
    ASSERT_EQ(classes->count(), 3);
    EXPECT_EQ(classes->item(0)->text(), u"9/A"_s);
    EXPECT_EQ(classes->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(control<QComboBox>(&window, questionFilingNames::page)->count(), 8);
    EXPECT_EQ(control<QComboBox>(&window, questionFilingNames::group)->currentText(), u"Yok"_s);
    // H is at index 8 because "Yok" comes first and the letters follow from index 1.
    EXPECT_EQ(control<QComboBox>(&window, questionFilingNames::group)->itemText(8), u"H"_s);
    EXPECT_EQ(control<QComboBox>(&window, headerControlsNames::examNumber)->count(), 20);
    EXPECT_TRUE(control<QPlainTextEdit>(&window, questionFilingNames::note)
                    ->toPlainText()
                    .startsWith(u"Eklenen belgelerde sadece bir sayfa olmalı, \n"_s));
    EXPECT_EQ(control<QTreeWidget>(&window, questionFilingNames::filed)->headerItem()->text(4), u"Dosya"_s);
}

TEST_F(QuestionFilingWindowTest, FilesOneCopyPerTickedClassUnderTheDocName)
{
    QuestionFilingWindow window(services);
    window.show();
    tick(window, {u"9/A"_s, u"9/B"_s});
    choose(&window, questionFilingNames::page, u"2"_s);
    file(window, source);

    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastMessage().toStdString();
    const QByteArray bytes = contentOf(source);
    // The name is the class without its slash, an underscore and the page, so 9/A with page 2
    // becomes 9A_2. The copy is called .doc even though the source is a .docx; the bytes are not
    // changed.
    EXPECT_EQ(contentOf(QDir(firstExamFolder()).filePath(u"9A_2.doc"_s)), bytes);
    EXPECT_EQ(contentOf(QDir(firstExamFolder()).filePath(u"9B_2.doc"_s)), bytes);
    EXPECT_EQ(QDir(firstExamFolder()).entryList(QDir::Files), QStringList({u"9A_2.doc"_s, u"9B_2.doc"_s}))
        << "no temporary file is left behind";
    EXPECT_EQ(rows(window), QStringList({u"9/A|2|1|I. DÖNEM|9A_2.doc|Yok"_s, u"9/B|2|1|I. DÖNEM|9B_2.doc|Yok"_s}));
    // The target box shows a single path, that of the class filed last.
    EXPECT_EQ(control<QLineEdit>(&window, questionFilingNames::target)->text(),
        QDir(firstExamFolder()).filePath(u"9B_2.doc"_s));

    // Again, with a group and another exam: a new folder; the same class is listed twice.
    choose(&window, headerControlsNames::term, u"II. DÖNEM"_s);
    choose(&window, headerControlsNames::exam, u"II. YAZILI"_s);
    choose(&window, headerControlsNames::examNumber, u"3"_s);
    choose(&window, questionFilingNames::group, u"A"_s);
    tick(window, {u"9/A"_s});
    file(window, source);
    // The group letter follows the page: page 2 with group A gives 9A_2A. The page was chosen
    // before the first filing and still holds.
    EXPECT_EQ(contentOf(QDir(db.folder()).filePath(u"yazililar/II. DÖNEM/II. YAZILI/3/9A_2A.doc"_s)), bytes);
    // Rows are added to the earlier ones, so 2 from the first filing and 1 from this one make 3.
    EXPECT_EQ(rows(window).size(), 3);
    EXPECT_EQ(rows(window).last(), u"9/A|2|3|II. DÖNEM|9A_2A.doc|A"_s);
}

TEST_F(QuestionFilingWindowTest, FilingAgainReplacesTheDocument)
{
    // Page 1 is the window's starting choice, so this is the very name the filing below will use.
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
    // In turn: no path at all, a file that does not exist, a folder in place of a file, and a file
    // that exists but cannot be read. Each pairs the path with a piece of the message it must
    // bring.
    const Case cases[] = {
        {u""_s, u"seçiniz"_s},
        {sources.filePath(u"olmayan.docx"_s), u"olmayan.docx"_s},
        {sources.path(), u"bulunamadı"_s},
        {u"/proc/self/mem"_s, u"\"mem\""_s},
    };
    const QString earlier = QDir(firstExamFolder()).filePath(u"9A_1.doc"_s);
    write(earlier, "eski soru");
    QuestionFilingWindow window(services);
    window.show();
    tick(window, {u"9/A"_s});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        // Messages pile up over the cases, so they are cleared to let the count of 1 speak for
        // this case alone.
        dialogs.clear();
        file(window, c.source);
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.lastMessage().contains(c.said)) << dialogs.lastMessage().toStdString();
        EXPECT_EQ(contentOf(earlier), QByteArray("eski soru"));
        EXPECT_TRUE(rows(window).isEmpty());
        // The folder may hold only the earlier document: a failed filing leaves neither a
        // half-written copy nor a temporary file.
        EXPECT_EQ(QDir(firstExamFolder()).entryList(QDir::Files), QStringList({u"9A_1.doc"_s}));
    }
}

TEST_F(QuestionFilingWindowTest, FolderThatCannotBeMadeStopsBeforeAnyCopy)
{
    // An ordinary file takes the name of the exam's folder, so the folder "1" below it cannot be
    // created.
    write(QDir(db.folder()).filePath(u"yazililar/I. DÖNEM/I.  YAZILI"_s), "bir dosya, klasör değil");
    QuestionFilingWindow window(services);
    window.show();
    tick(window, {u"9/A"_s});
    file(window, source);
    EXPECT_EQ(dialogs.messages(), QStringList({u"Klasor Oluşturulamadı!"_s}));
    EXPECT_TRUE(rows(window).isEmpty());
}

TEST_F(QuestionFilingWindowTest, ADocumentThatDoesNotConvertIsRefusedNamingItAndNothingIsFiled)
{
    // Random bytes saved under a document's name, and a zip that is no document.
    const QString random = sources.filePath(u"rastgele.docx"_s);
    QByteArray noise;
    // The bytes follow from a formula, so each run tests the same content: i = 0 gives 13 and i =
    // 1 gives 7932 % 251 = 151.
    for (int i = 0; i < 3000; ++i)
        noise.append(char((i * 7919 + 13) % 251));
    write(random, noise);
    const QString brokenZip = sources.filePath(u"bozuk.docx"_s);
    // The length is passed along because the content has a zero byte in the middle, where a plain
    // C string would end.
    write(brokenZip, QByteArray("PK\x03\x04 belge\x00\xff baytlari", 22));

    QuestionFilingWindow window(services);
    window.show();
    tick(window, {u"9/A"_s, u"9/B"_s});
    for (const QString &path : {random, brokenZip}) {
        SCOPED_TRACE(path.toStdString());
        dialogs.clear();
        file(window, path);
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.lastMessage().startsWith(u"\""_s + QFileInfo(path).fileName() + u"\""_s))
            << dialogs.lastMessage().toStdString();
        EXPECT_TRUE(dialogs.lastMessage().endsWith(u"Hiçbir belge kaydedilmedi."_s));
        // The conversion has to come before the folder is made. In the other order a refused
        // document would leave an empty exam folder behind.
        EXPECT_FALSE(QFileInfo::exists(firstExamFolder())) << "no folder is made for a refused document";
        EXPECT_TRUE(rows(window).isEmpty());
    }
}

TEST_F(QuestionFilingWindowTest, ShowsTheFirstPageAndCountAndAsksBeforeFilingADocumentOfManyPages)
{
    QuestionFilingWindow window(services);
    window.show();
    tick(window, {u"9/A"_s});
    file(window, source);
    EXPECT_EQ(control<QLabel>(&window, questionFilingNames::pageCount)->text(), u"1 sayfa"_s);
    EXPECT_FALSE(control<QLabel>(&window, questionFilingNames::preview)->pixmap().isNull());
    EXPECT_TRUE(dialogs.questions().isEmpty()) << "one page: nothing is asked";

    // Three pages: the red note's warning; "Hayır" files nothing, "Evet" files it.
    QDir(firstExamFolder()).removeRecursively();
    dialogs.clear();
    dialogs.answerQuestion(false);
    file(window, threePages);
    EXPECT_EQ(control<QLabel>(&window, questionFilingNames::pageCount)->text(), u"3 sayfa"_s);
    ASSERT_EQ(dialogs.questions().size(), 1);
    // The text is compared whole because the numbers in it are worked out: with 3 pages only the
    // first prints, so the range left out is 2–3.
    EXPECT_EQ(dialogs.questions().first(),
        u"\"Üç sayfa.docx\" belgesi 3 sayfa; kağıtlarda yalnız ilk sayfası basılacak, 2–3. sayfaları basılmayacak.\n"
        u"Eklenen belgelerde sadece bir sayfa olmalı, eğer iki sayfalı belge eklemek istiyorsanız ayrı ayrı belge "
        u"yapıp ekleyiniz.\n\nYine de kaydedilsin mi?"_s);
    EXPECT_EQ(dialogs.messages(), QStringList({u"İşlem İptal Edildi."_s}));
    EXPECT_FALSE(QFileInfo::exists(QDir(firstExamFolder()).filePath(u"9A_1.doc"_s)));

    dialogs.answerQuestion(true);
    file(window, threePages);
    // After "Evet" the whole document is filed, all three pages of it; the limit to the first page
    // applies to printing only.
    EXPECT_EQ(contentOf(QDir(firstExamFolder()).filePath(u"9A_1.doc"_s)), contentOf(threePages));

    // Printed: the check before the run names the file and the pages that will not print.
    korvel::testing::Placements tablo{db.store()};
    tablo.seat(u"Salon 1"_s, u"9/A"_s, 1, u"AHMET DOKUZ"_s, 1);
    // With a bos.docx in place, its absence cannot be one of the things the check complains about.
    write(QDir(db.folder()).filePath(u"yazililar/bos.docx"_s), contentOf(onePage));
    // The second window shares the services and keeps its starting term, exam and number, which
    // lead to the folder the document was just filed in.
    HallExamPapersWindow papers(services);
    papers.show();
    choose(&papers, hallExamPapersNames::distribution, tablo.distribution);
    control<QAbstractButton>(&papers, hallExamPapersNames::tickAllButton)->click();
    dialogs.clear();
    dialogs.answerQuestion(false);
    control<QAbstractButton>(&papers, hallExamPapersNames::printButton)->click();
    ASSERT_EQ(dialogs.questions().size(), 1);
    // The line breaks at both ends make sure the warning stands on a line of its own, under the
    // class and page it concerns.
    EXPECT_TRUE(dialogs.questions().first().contains(
        u"\n9/A sınıfı, 1. sayfa: \"9A_1.doc\" belgesi 3 sayfa; kağıtlarda yalnız ilk sayfası basılacak, 2–3. "
        u"sayfaları basılmayacak.\n"_s))
        << dialogs.questions().first().toStdString();
    EXPECT_TRUE(printers.jobs().isEmpty());
}
