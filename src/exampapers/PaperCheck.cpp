/*
 * Looks for problems in a run's papers before printing and returns them as Turkish lines.
 * checkPapers has the library prepare the documents, then goes through the papers for missing
 * first pages, documents that can't be shown or have more than one page, and missing group pages;
 * last, it lays out the headers to find cut texts. Problems of the whole run go into a general
 * list, the others into entries that carry a class and page to sort by. The header check builds
 * sheets in the report it is given, so that report's earlier content is lost.
 */
#include "exampapers/PaperCheck.h"

#include "documents/Library.h"
#include "exampapers/PaperJob.h"
#include "exampapers/QuestionDocuments.h"
#include "registry/ClassName.h"
#include "report/Report.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

namespace {

// The same six names that HeaderLayout lets grow: a text still cut there didn't fit even after its
// box was enlarged.
const QSet<QString> headerObjects{u"baslik"_s, u"okul_adi"_s, u"baslik2"_s, u"baslik3"_s, u"salon"_s, u"ogr_adi"_s};

// A line of the list and where it sorts: class, then page (0 for the class's
// own lines, 9 for the group pages).
struct Entry
{
    QString className;
    int page = 0;
    QString text;
};

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The exam number is added only when the run has several, where the class name alone wouldn't tell
// the lines apart.
QString classLabel(const PaperSource &source, bool manyExamNumbers)
{
    const QString label = source.className + u" sınıfı"_s;
    return manyExamNumbers ? label + u" (Sınav No "_s + source.examNumber + u')' : label;
}

void pageOneEntries(
    const PaperSource &source, const QString &label, const documents::Converter &converter, QList<Entry> &out)
{
    if (!source.pages[0].isEmpty())
        return;
    // A name that was converted at some time shows that the document once existed, which separates
    // a deleted page from one never saved. The first such name in trying order is the one
    // reported.
    const auto deleted = std::find_if(source.pageOneNames.cbegin(), source.pageOneNames.cend(),
        [&](const QString &name) { return converter.everConverted(name); });
    const QString text = deleted != source.pageOneNames.cend()
        ? u"%1, 1. sayfa: \"%2\" kaydedilmişti ama klasöründen silinmiş; bu sınıfın kağıtlarında soru olmayacak."_s.arg(
            label, fileName(*deleted))
        : u"%1, 1. sayfa: kaydedilmemiş (\"%2\" yok); bu sınıfın kağıtlarında soru olmayacak."_s.arg(
            label, fileName(source.pageOneNames.value(0)));
    out.append({source.className, 1, text});
}

void groupEntry(const PaperSource &source, const QString &label, int seats, QList<Entry> &out)
{
    // The ordinary pages stand in for group B's, so when page 1 of those is missing as well, these
    // seats get no questions.
    const QString what
        = source.pages[0].isEmpty() ? u"hiç soru almayacak"_s : u"B grubu yerine normal soru sayfalarını alacak"_s;
    out.append({source.className, 9,
        u"%1, Grupla: B grubu sayfaları yok (\"%2\" yok); tek numaralı sıralardaki %3 öğrenci %4."_s.arg(
            label, fileName(source.groupPageOneName), QString::number(seats), what)});
}

// Each distinct header of a paper is laid out once, without its documents,
// to see whether its texts fit.
void headerEntries(
    report::Report &work, const QString &templateFolder, const QList<ExamPaper> &papers, QList<Entry> &out)
{
    QSet<QString> seen;
    QSet<QString> told;
    // One layout is made from all the papers, so each probe is judged in boxes sized for the whole
    // run.
    const HeaderLayout layout = runLayout(papers);
    for (const ExamPaper &paper : papers) {
        if (paper.firstSheet.templateFile.isEmpty())
            continue; // built in code: its cut texts are named with its sheets
        const PaperHeader &h = paper.header;
        // The line break keeps neighbouring fields apart: "A" with "BC" and "AB" with "C" give
        // different keys.
        const QString key = QStringList{paper.firstSheet.templateFile, paper.source.hall, h.yearLine, h.schoolName,
            h.lessonLine, h.examLine}
                                .join(u'\n');
        if (seen.contains(key))
            continue;
        seen.insert(key);
        // Works on a copy, as the caller's papers must keep their documents. The second sheet is
        // dropped because it has no header, and the cleared views spare loading the question
        // pages.
        ExamPaper probe = paper;
        probe.secondSheet.reset();
        for (auto &view : probe.firstSheet.views)
            view.second.clear();
        QList<report::PreparedPage> sheets;
        try {
            sheets = buildExamPaper(work, templateFolder, probe, &layout);
        } catch (const std::exception &) {
            // The key is already in the seen set, so other papers with the same header aren't
            // tried again either.
            continue; // the run itself says why such a paper cannot be built
        }
        for (const report::PreparedPage &sheet : sheets) {
            for (const report::Primitive &p : sheet.primitives) {
                if (!p.textCut || !headerObjects.contains(p.name))
                    continue;
                const QString text = u"%1 salonu, %2 sınıfı: \"%3\" en küçük yazı boyutunda (%4 punto) da sığmıyor; "
                                     u"kesik basılacak."_s.arg(paper.source.hall, paper.source.className,
                                         p.text.trimmed(), QString::number(p.style.shrinkFloor));
                // The same text can be found cut on several sheets or under several headers; it is
                // listed once.
                if (!told.contains(text)) {
                    told.insert(text);
                    out.append({paper.source.className, 0, text});
                }
            }
        }
    }
}

} // namespace

// The report must have a document library, which is used here without a null check. An empty
// result means nothing was found to tell, or that there were no papers.
QStringList checkPapers(report::Report &work, const QString &templateFolder, const QList<ExamPaper> &papers,
    const QStringList &batchNotices)
{
    if (papers.isEmpty())
        return {};
    documents::Library &library = *work.documents();
    const QStringList documents = documentsOf(papers);
    library.prepare(documents);

    QStringList general;
    // A missing LibreOffice matters only when there are documents to convert. Its one general line
    // then replaces the separate lines for each document, which are skipped below.
    const bool officeMissing = !library.converter().programFound() && !documents.isEmpty();
    if (officeMissing) {
        general.append(u"LibreOffice bulunamadı: hiçbir soru sayfası basılamaz (libreoffice-writer-nogui paketi "
                       u"kurulmalı)."_s);
    }
    for (const QString &notice : batchNotices) {
        // Several halls may bring the same notice; it is shown once.
        if (!general.contains(notice))
            general.append(notice);
    }

    QSet<QString> examNumbers;
    for (const ExamPaper &paper : papers)
        examNumbers.insert(paper.source.examNumber);
    const bool many = examNumbers.size() > 1;

    QList<Entry> entries;
    QSet<QString> classesSeen;
    QHash<QString, int> groupSeats;
    QHash<QString, PaperSource> groupSource;
    QSet<QString> documentsSeen;
    for (const ExamPaper &paper : papers) {
        const PaperSource &source = paper.source;
        const QString label = classLabel(source, many);
        // Page 1 is part of the key, so a class is examined once for each distinct first page.
        // Thirty seats that all lack it give one line, and seats that lack it are still noticed
        // when others of the class have it.
        const QString classKey = source.className + u'\n' + source.examNumber + u'\n' + source.pages[0];
        if (!classesSeen.contains(classKey)) {
            classesSeen.insert(classKey);
            pageOneEntries(source, label, library.converter(), entries);
        }
        // Seats are counted per class and exam number, and the lines written after the loop, when
        // the counts are complete. This comes before the LibreOffice test so that the count goes
        // on without it.
        if (source.group == GroupPages::Ordinary) {
            const QString key = source.className + u'\n' + source.examNumber;
            ++groupSeats[key];
            groupSource.insert(key, source);
        }
        if (officeMissing)
            continue;
        for (int page = 0; page < 4; ++page) {
            const QString &document = source.pages[page];
            // A document shared by several classes is reported once, under the first class that
            // uses it.
            if (document.isEmpty() || documentsSeen.contains(document))
                continue;
            documentsSeen.insert(document);
            const QString problem = library.problemOf(document);
            if (!problem.isEmpty())
                entries.append({source.className, page + 1,
                    u"%1, %2. sayfa: %3 Bu sayfa boş basılacak."_s.arg(label).arg(page + 1).arg(problem)});
            else if (const documents::FirstPage *first = library.firstPage(document); first && first->pageCount() > 1)
                entries.append({source.className, page + 1,
                    u"%1, %2. sayfa: %3"_s.arg(label).arg(page + 1).arg(
                        unprintedPagesNote(fileName(document), first->pageCount()))});
        }
    }
    // What the papers show besides their pages: the blank document.
    for (const QString &document : documents) {
        // The loop above recorded the question pages it came across, so only documents that are no
        // paper's own page get this far.
        if (officeMissing || documentsSeen.contains(document))
            continue;
        if (const QString problem = library.problemOf(document); !problem.isEmpty())
            general.append(u"Boş sayfa belgesi: %1 Eksik sayfaların yeri boş kalacak."_s.arg(problem));
    }
    for (auto it = groupSeats.cbegin(); it != groupSeats.cend(); ++it) {
        // The source was stored together with the count, so each counted key has one.
        const PaperSource &source = groupSource[it.key()];
        groupEntry(source, classLabel(source, many), it.value(), entries);
    }
    headerEntries(work, templateFolder, papers, entries);

    // By class in the school's order, each class's pages in turn.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.page < b.page; });
    // The page order set just above lasts only if this sort keeps entries of one class in
    // sequence: pages 2, 0, 1 of a class then come out as 0, 1, 2, with its header lines first and
    // the group line, 9, last.
    registry::sortByClassName(entries, [](const Entry &e) { return e.className; });
    // Lines about the whole run come before those of the classes.
    QStringList lines = general;
    for (const Entry &entry : entries)
        lines.append(entry.text);
    return lines;
}

// Expects at least one problem; with an empty list the question would have a gap where the lines
// belong.
QString checkQuestion(const QStringList &problems)
{
    return u"Yazdırmadan önce soru sayfaları denetlendi:\n\n"_s + problems.join(u'\n')
        + u"\n\nYine de yazdırılsın mı? \"Devam Et\" kağıtları böyle yazdırır, \"İptal\" hiçbir kağıt "
          u"göndermez."_s;
}

} // namespace korvel::exampapers
