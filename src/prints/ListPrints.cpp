/*
 * Builds the door list and the exam-place list from their templates in the caller's report. Both
 * empty the report, load the template, set the header variables and place the logo. They differ in
 * how the people get in: the door list passes each seat as numbered variables and continues on
 * page copies, while the exam-place list binds its rows as a data set.
 */
#include "prints/ListPrints.h"

#include "prints/Logo.h"
#include "report/Report.h"
#include "store/Rows.h"

#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

const QString doorList = u"Sınıf Dağıtım Listesi"_s;
const QString examPlaceList = u"Sınav Yerleri Listesi"_s;
const QString seats30 = u"6x5=30"_s;
const QString seats26 = u"6x4+2=26"_s;

void setVariables(report::Report &report, const QList<Variable> &vars)
{
    for (const Variable &v : vars)
        report.setVariable(v.name, v.value);
}

void placeLogo(report::Report &report, const QString &templateFile, const Logo &logo)
{
    // An alignment that names no picture object leaves the template's pictures as they are.
    for (const QString &name : logoPictures(logo.alignment))
        putPicture(report, templateFile, name, logo.picture);
}

// The highest N of a loaded door-list template's [ogradiN].
int seatRowsOf(const report::Report &report)
{
    // Matches a variable name inside square brackets and captures its number: "[ogradi12]" gives
    // 12.
    static const QRegularExpression seatName(u"\\[ogradi(\\d+)\\]"_s);
    int rows = 0;
    for (const report::Page &page : report.pages()) {
        for (const report::Band &band : page.bands()) {
            for (const report::ReportObject &object : band.objects()) {
                // One text can hold several names, so each match counts. The result is the highest
                // number, not the count of matches, and 0 when the template has none.
                for (auto match = seatName.globalMatch(object.text); match.hasNext();)
                    rows = std::max(rows, match.next().captured(1).toInt());
            }
        }
    }
    return rows;
}

// Each further sheet is a copy of the template's page with its own seats.
void addFurtherSheets(report::Report &report, const store::Rows &seats)
{
    // front() needs at least one page.
    if (report.pages().empty())
        return;
    // A copy rather than a reference, because adding pages may move those already there.
    const report::Page design = report.pages().front();
    for (const QList<Variable> &sheet : doorListFurtherSheets(seats, seatRowsOf(report))) {
        report::Page &copy = report.pages().emplace_back(design);
        // Set on the page, not on the report, so the first sheet keeps its own seats. With 26 rows
        // and 30 seats there is one further sheet, whose rows 1 to 4 show seats 27 to 30.
        for (const Variable &v : sheet)
            copy.setVariable(v.name, v.value);
    }
}

} // namespace

QStringList listKindItems()
{
    return {doorList, examPlaceList};
}

QStringList seatSystemItems()
{
    return {seats30, seats26};
}

bool isExamPlaceList(const QString &listKind)
{
    return listKind == examPlaceList;
}

QString doorListTemplate(const QString &seatSystem)
{
    // Every text other than the 26-seat item falls back to the 30-seat template.
    return seatSystem == seats26 ? u"dagitim_listesi_4x3.fr3"_s : u"dagitim_listesi.fr3"_s;
}

QString doorListWarning(const QString &seatSystem, int students)
{
    // Exactly 26 students still fit and give no warning; the other seat system gives none for any
    // number.
    if (seatSystem == seats26 && students > 26)
        return u"Dağıtılan Öğrenci Sayısı 26 öğrenciden fazla: salonun listesi bir sonraki sayfada devam ediyor, 27. ve sonraki öğrenciler oradadır."_s;
    return {};
}

void buildDoorList(report::Report &report, const QString &templateFolder, const QString &seatSystem,
    const store::Rows &seats, const QString &hall, const ListHeader &header, const Logo &logo)
{
    const QString file = doorListTemplate(seatSystem);
    report.clear();
    report.loadTemplate(templateFolder, file);
    setVariables(report, doorListVariables(seats, hall, header));
    placeLogo(report, file, logo);
    // Comes last because the further sheets are copied from the first page, which must already
    // carry the logo.
    addFurtherSheets(report, seats);
}

void buildExamPlaceList(report::Report &report, const QString &templateFolder, const store::Rows &rows,
    const QString &className, const ListHeader &header, const Logo &logo)
{
    const QString file = u"sinif_listesi.fr3"_s;
    report.clear();
    report.loadTemplate(templateFolder, file);
    report.setDataSet(listDataSet, rows);
    setVariables(report, examPlaceListVariables(className, header));
    placeLogo(report, file, logo);
}

} // namespace korvel::prints
