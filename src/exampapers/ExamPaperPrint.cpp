/*
 * Builds the prepared sheets of one student's exam paper, using a report as a workspace.
 * buildExamPaper loads the first sheet, binds the student's row, lays out the header block, fills
 * in the header and prepares the pages; a second sheet, when there is one, is then loaded into the
 * same report and prepared in turn. Loading a sheet clears the report, so the pages of the first
 * must be taken out before the second is loaded. The other functions supply the item texts,
 * template names and variables that these steps and the print choices draw on.
 */
#include "exampapers/ExamPaperPrint.h"

#include "exampapers/HeaderLayout.h"
#include "prints/ListPrints.h"
#include "prints/Logo.h"
#include "report/Report.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

namespace {

const QString portrait = u"Dikey"_s;
const QString landscape = u"Yatay"_s;
const QString headerLeft = u"Sol"_s;
const QString headerRight = u"Sağ"_s;

QStringList commonLessons()
{
    return {u"MATEMATİK"_s, u"BİYOLOJİ"_s, u"ALMANCA"_s, u"TÜRK EDEBİYATI"_s, u"GEOMETRİ"_s, u"ANALİTİK GEOMETRİ"_s,
        u"COĞRAFYA"_s, u"FELSEFE"_s, u"DİN KÜLTÜRÜ"_s, u"KİMYA"_s, u"PSİKOLOJİ"_s, u"İNGİLİZCE"_s, u"DİL VE ANLATIM"_s,
        u"FİZİK"_s, u"TARİH"_s, u"ÇAĞDAŞ TÜRK VE DÜNYA TARİHİ İNKILAP"_s, u"BİLGİ VE İLETİŞİM TEKNOLOJİSİ"_s,
        u"SAĞLIK BİLGİSİ"_s, u"MİLLİ GÜVENLİK"_s, u"TRAFİK"_s};
}

// The common list holds 20 lessons and TC. INKILAP TARİHİ follows as 21, so the argument lands at
// item 22, counted from 1.
QStringList hallLessons(const QString &item22)
{
    return commonLessons() << u"TC. INKILAP TARİHİ"_s << item22 << u"SEÇMELİ TARİH"_s;
}

// Turns a missing object into an exception that names template and object, so callers can use the
// reference without a null check.
report::ReportObject &objectOf(report::Report &report, const QString &templateFile, const QString &name)
{
    report::ReportObject *object = report.objectNamed(name);
    if (!object) {
        throw std::runtime_error(
            u"\"%1\" rapor şablonunda \"%2\" nesnesi yok."_s.arg(templateFile, name).toStdString());
    }
    return *object;
}

// The template has to be loaded before the views are filled, because they are looked up by name
// among its objects.
void loadSheet(report::Report &report, const QString &templateFolder, const PaperSheet &sheet)
{
    report.clear();
    report.loadTemplate(templateFolder, sheet.templateFile);
    for (const auto &[view, document] : sheet.views)
        objectOf(report, sheet.templateFile, view).embedDocument(document);
}

// Hands the pages back by value, so they outlive the next clearing of the report.
QList<report::PreparedPage> prepared(report::Report &report)
{
    report.prepare(report::Preparation::Afresh);
    return report.prepared().pages;
}

} // namespace

QString lessonLine(const QString &lesson, const QString &term)
{
    return lesson + u" DERSİ "_s + term;
}

QString examLine(const QString &exam)
{
    return exam + u" SORULARI "_s;
}

QStringList headerLessonItems()
{
    return commonLessons();
}

QStringList hallLessonItems()
{
    return hallLessons(u"ÇAĞDAŞ TÜRK DÜNYA TARİHİ"_s);
}

QStringList hallLessonItemsOfLevel12()
{
    return hallLessons(u"ÇAĞDAŞ TÜRK- DÜNYA TARİHİ"_s);
}

QStringList orientationItems()
{
    return {portrait, landscape};
}

QStringList headerSideItems()
{
    return {headerLeft, headerRight};
}

// The header side counts only for "Yatay": any other orientation gives yazili_kagidi.fr3, and any
// side other than "Sağ" gives the plain landscape template.
QString firstSheetTemplate(const QString &orientation, const QString &headerSide)
{
    if (orientation != landscape)
        return u"yazili_kagidi.fr3"_s;
    return headerSide == headerRight ? u"yazili_kagidi_yatay_sag.fr3"_s : u"yazili_kagidi_yatay.fr3"_s;
}

QList<QPair<QString, QString>> headerVariables(const PaperHeader &header)
{
    QList<QPair<QString, QString>> out{{u"baslik"_s, header.yearLine}, {u"okul_adi"_s, header.schoolName},
        {u"baslik2"_s, header.lessonLine}, {u"baslik3"_s, header.examLine}, {u"tarih"_s, header.date}};
    // Without a duration, sure is left out rather than set to an empty text, so the report's own
    // value for it stands.
    if (header.duration)
        out.append({u"sure"_s, *header.duration});
    return out;
}

QStringList headerVariableNames()
{
    return {u"baslik"_s, u"okul_adi"_s, u"baslik2"_s, u"baslik3"_s, u"tarih"_s, u"sure"_s};
}

void fillPaperHeader(report::Report &report, const QString &templateFile, const PaperHeader &header)
{
    if (header.setTitles) {
        for (const auto &[name, value] : headerVariables(header))
            report.setVariable(name, value);
    }
    if (!header.showDate) {
        // Only this branch looks up tarih and sonuc; a paper that shows its date leaves both as
        // the template has them.
        objectOf(report, templateFile, u"tarih"_s).hide();
        objectOf(report, templateFile, u"sonuc"_s).setHeight(20);
    }
    prints::putPicture(report, templateFile, u"Picture1"_s, header.logo);
}

QList<report::PreparedPage> buildExamPaper(
    report::Report &report, const QString &templateFolder, const ExamPaper &paper, const HeaderLayout *runLayout)
{
    loadSheet(report, templateFolder, paper.firstSheet);
    report.setDataSet(prints::listDataSet, paper.student);
    if (runLayout) {
        runLayout->apply(report, paper.firstSheet.templateFile);
    } else {
        // With no layout for the run, a layout of one sample fits the boxes to this paper alone.
        HeaderLayout own;
        own.add(paper.header, paper.student);
        own.apply(report, paper.firstSheet.templateFile);
    }
    fillPaperHeader(report, paper.firstSheet.templateFile, paper.header);
    QList<report::PreparedPage> sheets = prepared(report);
    // This sheet gets no data set and no header, as it carries question pages only. The first
    // sheet's pages are already held in the list when loadSheet clears the report.
    if (paper.secondSheet) {
        loadSheet(report, templateFolder, *paper.secondSheet);
        sheets.append(prepared(report));
    }
    return sheets;
}

} // namespace korvel::exampapers
