/*
 * Takes batches of exam papers through the checks made before printing, then through PDF export
 * and printing itself. The fixture seats students in a temporary database and keeps question pages
 * in a temporary folder; selectivePapers joins the two into a batch, and checkPapers turns that
 * batch and its notices into a list of messages. Steps that need real conversion use the fixture's
 * report and are skipped without LibreOffice; the others use a report whose converter points at a
 * program that does not exist.
 */
#include "OfficeDocument.h"
#include "Placements.h"
#include "TempStore.h"
#include "documents/Library.h"
#include "exampapers/PaperCheck.h"
#include "exampapers/PaperPdfExport.h"
#include "exampapers/PaperRun.h"
#include "exampapers/SelectivePapers.h"
#include "report/Printers.h"
#include "report/Report.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;

namespace {

const QString templates = QString::fromUtf8(KORVEL_TEMPLATES_DIR);

void write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Fixed arithmetic instead of random numbers gives the same bytes on each run: 13, 151, 38 and so
// on, repeating after 251 bytes. The check has to refuse this content although the file it goes
// into is named .doc.
QByteArray noise()
{
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i)
        bytes.append(char((i * 7919 + 13) % 251));
    return bytes;
}

exampapers::PaperHeader header()
{
    exampapers::PaperHeader h;
    h.yearLine = u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s;
    h.schoolName = u"ATATÜRK LİSESİ"_s;
    h.examLine = exampapers::examLine(u"I.  YAZILI"_s);
    return h;
}

class PaperCheck : public ::testing::Test
{
protected:
    PaperCheck()
    {
        choices.distribution = tablo.distribution;
        choices.exam = {u"I. DÖNEM"_s, u"I.  YAZILI"_s, u"1"_s};
        choices.header = header();
        folder = tree.examFolder(choices.exam);
    }

    // Seats one student per class name, from seat 1 up, and returns the same seats as a print
    // list, so database and list agree on the numbers. A number is 100 times the seat plus 0 to 96
    // from the hall's name: seat 2 gets 200 to 296, and two seats of one hall cannot share a
    // number. The exam number stays empty.
    QList<exampapers::SeatToPrint> seatHall(const QString &hall, const QStringList &classes)
    {
        QList<exampapers::SeatToPrint> seats;
        for (int seat = 1; seat <= classes.size(); ++seat) {
            const int number = 100 * seat + int(qHash(hall) % 97);
            tablo.seat(hall, classes[seat - 1], number, u"ÖĞRENCİ %1"_s.arg(number), seat);
            seats.append({QString::number(number), classes[seat - 1], seat, {}});
        }
        return seats;
    }

    // The order of these members matters: tablo is built on the store of db, and tree and work
    // take their paths from dir, so db and dir have to be constructed before them.
    korvel::testing::TempStore db;
    korvel::testing::Placements tablo{db.store()};
    QTemporaryDir dir;
    exampapers::QuestionTree tree{dir.path()};
    exampapers::SelectiveChoices choices;
    QString folder;
    report::Report work{std::make_shared<documents::Library>(documents::Converter(dir.filePath(u"onbellek"_s)))};
};

} // namespace

// A class without page 1, a filed page since deleted, a corrupt filed page and
// "Grupla" without group-B pages: each is named once, by class and page.
TEST_F(PaperCheck, NamesEachMissingDeletedOrCorruptPageAndGroupFallbackOnce)
{
    if (korvel::testing::officeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString good = korvel::testing::makeDocx(dir.path(), u"soru"_s, u"<p>1) Soru</p>"_s);
    ASSERT_FALSE(good.isEmpty());
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(good, QDir(folder).filePath(u"11A_1.doc"_s)));
    ASSERT_TRUE(QFile::copy(good, QDir(folder).filePath(u"9B_1.doc"_s)));
    // 9B_1.doc was filed (converted), then deleted from its folder.
    ASSERT_TRUE(work.documents()->prepare({QDir(folder).filePath(u"9B_1.doc"_s)}).isEmpty());
    // The conversion has to come before the removal. It goes through the same work that
    // checkPapers gets later, and the page must then be reported as filed and deleted, not as
    // never filed like that of 9/A.
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath(u"9B_1.doc"_s)));
    write(QDir(folder).filePath(u"10A_1.doc"_s), noise());
    ASSERT_TRUE(QFile::copy(good, tree.blankDocument()));

    // Odd seats: 9/A twice (no pages at all), 11/A twice (ordinary pages only).
    choices.groupB = true;
    // Seats count from 1, so 9/A sits on 1 and 5 and 11/A on 3, 6 and 7. Seat 6 is even and gets
    // no group-B pages, which is why the message for 11/A counts 2 students and not 3. 9/B and
    // 10/A sit on even seats only and get no group message.
    const QStringList classes{u"9/A"_s, u"9/B"_s, u"11/A"_s, u"10/A"_s, u"9/A"_s, u"11/A"_s, u"11/A"_s};
    const exampapers::PaperBatch batch
        = exampapers::selectivePapers(db.store(), tree, choices, u"Salon 1"_s, seatHall(u"Salon 1"_s, classes));
    const QStringList problems = exampapers::checkPapers(work, templates, batch.papers, batch.notices);

    // The messages go class by class, by level and not by seat or as text: 10/A comes before 11/A
    // although it sits behind it, and 9 comes before 10.
    const QStringList expected{
        u"9/A sınıfı, 1. sayfa: kaydedilmemiş (\"9A_1.doc\" yok); bu sınıfın kağıtlarında soru olmayacak."_s,
        u"9/A sınıfı, Grupla: B grubu sayfaları yok (\"9A_1B.doc\" yok); tek numaralı sıralardaki 2 öğrenci hiç soru "
        u"almayacak."_s,
        u"9/B sınıfı, 1. sayfa: \"9B_1.doc\" kaydedilmişti ama klasöründen silinmiş; bu sınıfın kağıtlarında soru "
        u"olmayacak."_s,
        u"10/A sınıfı, 1. sayfa: \"10A_1.doc\" bir Word belgesi değil: içeriği tanınmadı (bozuk ya da başka türden bir "
        u"dosya). Bu sayfa boş basılacak."_s,
        u"11/A sınıfı, Grupla: B grubu sayfaları yok (\"11A_1B.doc\" yok); tek numaralı sıralardaki 2 öğrenci B grubu "
        u"yerine normal soru sayfalarını alacak."_s,
    };
    EXPECT_EQ(problems, expected);

    // The odd seats of 11/A got the ordinary page 1.
    EXPECT_EQ(batch.papers[2].firstSheet.views.first().second, QDir(folder).filePath(u"11A_1.doc"_s));
}

TEST_F(PaperCheck, NothingWrongAsksNothingAndTheBlankDocumentAndOfficeAreNamedOnceEach)
{
    // Pages 1 to 3: the second sheet wants page 4, which is the blank document.
    for (const QString &page : {u"9A_1.doc"_s, u"9A_2.doc"_s, u"9A_3.doc"_s})
        write(QDir(folder).filePath(page), "soru");
    // The program path does not exist, so this half gives the same result whether LibreOffice is
    // installed or not.
    report::Report offline{
        std::make_shared<documents::Library>(documents::Converter(dir.filePath(u"onbellek"_s), u"/yok/soffice"_s))};
    // Both papers lack the same page 4, so a message per paper would give three lines below
    // instead of two.
    const QList<exampapers::SeatToPrint> seats = seatHall(u"Salon 1"_s, {u"9/A"_s, u"9/A"_s});
    exampapers::PaperBatch batch = exampapers::selectivePapers(db.store(), tree, choices, u"Salon 1"_s, seats);
    const QStringList problems = exampapers::checkPapers(offline, templates, batch.papers, batch.notices);
    ASSERT_EQ(problems.size(), 2) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith(u"LibreOffice bulunamadı"_s));
    EXPECT_TRUE(problems[1].contains(u"bos.docx"_s));

    if (korvel::testing::officeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    write(tree.blankDocument(), "bos");
    // The first batch was built, notices included, while the blank document was missing, so it is
    // built again now that the file exists.
    batch = exampapers::selectivePapers(db.store(), tree, choices, u"Salon 1"_s, seats);
    EXPECT_EQ(exampapers::checkPapers(work, templates, batch.papers, batch.notices), QStringList());
}

// "Çok Amaçlı Salon A-1": 20 characters, whole on every first sheet and in the
// PDF export, at 7 points or more; a lesson line too long even for that is named.
TEST_F(PaperCheck, ALongHallNameIsWholeOnEveryPaperAndWhatCannotFitIsNamed)
{
    const QString hall = u"Çok Amaçlı Salon A-1"_s;
    ASSERT_EQ(hall.size(), 20);
    report::Report offline{
        std::make_shared<documents::Library>(documents::Converter(dir.filePath(u"onbellek"_s), u"/yok/soffice"_s))};
    // Only selectivePapers, near the end, reads this placement; the loop and the PDF export are
    // handed their student directly.
    tablo.seat(hall, u"9/A"_s, 101, u"MUHAMMED ABDULKADİR KARAAĞAÇOĞLU"_s, 1);
    for (const QString &sheet : {u"yazili_kagidi.fr3"_s, u"yazili_kagidi_tek_yuz.fr3"_s, u"yazili_kagidi_yatay.fr3"_s,
             u"yazili_kagidi_yatay_sag.fr3"_s, u"yazili_kagidi_a3.fr3"_s}) {
        SCOPED_TRACE(sheet.toStdString());
        exampapers::ExamPaper paper;
        paper.student = store::Rows({u"ogr_adi"_s, u"sinif"_s, u"ogr_no"_s, u"salon"_s, u"yer_no"_s},
            {{u"MUHAMMED ABDULKADİR KARAAĞAÇOĞLU"_s, u"9/A"_s, 101, hall, 1}});
        paper.header = header();
        paper.header.lessonLine = exampapers::lessonLine(u"ÇAĞDAŞ TÜRK VE DÜNYA TARİHİ İNKILAP"_s, u"III. DÖNEM"_s);
        // A sheet without document views needs no question files and no conversion, so only the
        // texts of the template are laid out.
        paper.firstSheet = {sheet, {}};
        const QList<report::PreparedPage> pages = exampapers::buildExamPaper(offline, templates, paper);
        for (const QString &name : {u"salon"_s, u"baslik2"_s}) {
            const auto found = pages.first().named(name);
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            EXPECT_FALSE(found.first()->textCut)
                << name.toStdString() << ": " << found.first()->lines.join(u'|').toStdString();
            EXPECT_GE(found.first()->style.fontSize, 7) << name.toStdString();
        }
        EXPECT_TRUE(pages.first().named(u"salon"_s).first()->lines.join(u' ').contains(hall));
    }

    exampapers::PdfExportChoices pdf;
    pdf.hall = hall;
    pdf.exam = choices.exam;
    exampapers::buildPaperPdf(
        offline, tree, pdf, {{0, u"MUHAMMED ABDULKADİR KARAAĞAÇOĞLU"_s, u"9/A"_s, u"101"_s, u"1"_s}}, {});
    // buildPaperPdf only puts pages and objects into the report; the laid-out texts, with their
    // lines and final font size, exist after prepare().
    offline.prepare();
    const report::Primitive *printed = offline.prepared().pages.front().findText(u"Salon: "_s + hall);
    ASSERT_NE(printed, nullptr);
    EXPECT_FALSE(printed->textCut);
    EXPECT_GE(printed->style.fontSize, 7);

    // A lesson typed far longer than a cell holds is named by the check.
    choices.header.lessonLine = QString(u"UZUN DERS ADI "_s).repeated(20);
    const exampapers::PaperBatch batch
        = exampapers::selectivePapers(db.store(), tree, choices, hall, {{u"101"_s, u"9/A"_s, 1, {}}});
    exampapers::ExamPaper paper = batch.papers.first();
    // The line, 14 characters repeated 20 times, is set on the paper itself, so the check sees it
    // whatever header selectivePapers chose for the class.
    paper.header.lessonLine = choices.header.lessonLine;
    const QStringList problems = exampapers::checkPapers(offline, templates, {paper}, {});
    // Counts the one message wanted instead of comparing the whole list, since this report also
    // yields the message about LibreOffice.
    const auto named = std::count_if(problems.cbegin(), problems.cend(), [](const QString &line) {
        return line.startsWith(u"Çok Amaçlı Salon A-1 salonu, 9/A sınıfı: \"UZUN DERS ADI"_s)
            && line.endsWith(u"en küçük yazı boyutunda (7 punto) da sığmıyor; kesik basılacak."_s);
    });
    EXPECT_EQ(named, 1) << problems.join(u'\n').toStdString();
}

// Cancelled after hall 2 of 10: exactly two jobs went, the rest are said to be left.
TEST_F(PaperCheck, ARunCancelledAfterTheSecondHallSendsTwoWholeHalls)
{
    report::Report offline{
        std::make_shared<documents::Library>(documents::Converter(dir.filePath(u"onbellek"_s), u"/yok/soffice"_s))};
    QList<exampapers::HallJob> jobs;
    for (int hall = 1; hall <= 10; ++hall) {
        const QString name = u"Salon %1"_s.arg(hall);
        const auto seats = seatHall(name, {u"9/A"_s, u"9/B"_s, u"9/A"_s});
        jobs.append({name, u"Ofis"_s, exampapers::selectivePapers(db.store(), tree, choices, name, seats)});
    }
    report::RecordingPrinters printers({{u"Ofis"_s, true}});
    QStringList started;
    exampapers::RunControl control;
    control.starting
        = [&](int, const QString &hall, int papers) { started.append(u"%1 (%2)"_s.arg(hall).arg(papers)); };
    // Turns true as soon as the second hall is announced. That hall must still go out whole, so
    // the run may heed this answer only between halls.
    control.cancelled = [&] { return started.size() == 2; };
    const exampapers::RunSummary summary
        = exampapers::sendHallJobs(offline, templates, jobs, printers, u"Yazılı"_s, control);

    ASSERT_EQ(printers.jobs().size(), 2);
    EXPECT_EQ(printers.jobs()[1].title, u"Yazılı - Salon 2"_s);
    // 3 papers of 2 pages each. The 6 in the summary below is another count: 2 halls with 3
    // papers.
    EXPECT_EQ(printers.jobs()[1].pageCount, 6) << "the whole hall";
    EXPECT_EQ(started, QStringList({u"Salon 1 (3)"_s, u"Salon 2 (3)"_s}));
    EXPECT_EQ(exampapers::runSummaryText(summary, u"Ofis"_s, jobs.first().batch.notices),
        u"2 salonun 6 kağıdı yazıcıya gönderildi (Ofis: 6 kağıt).\nİptal edildi: kalan 8 salonun kağıtları "
        u"gönderilmedi."_s);
}
