/*
 * Reads a class's students in print order and hands them, with the header texts, to a report whose
 * template is loaded before any data is set.
 */
#include "prints/ResultList.h"

#include "prints/ListPrints.h"
#include "prints/SchoolYear.h"
#include "report/Report.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::prints {

store::Rows resultListStudents(store::Store &store, const QString &className)
{
    // Both orderings break ties between equal school numbers by rowid, so sira runs 1, 2, 3 in
    // exactly the order the rows come back.
    return store.query(u"select *, row_number() over (order by ogr_no, rowid) as sira from ogrenciler "
                       "where sinif = ? order by ogr_no, rowid"_s,
        {className});
}

void buildResultList(
    report::Report &report, const QString &templateFolder, const store::Rows &students, const ResultListHeader &header)
{
    report.clear();
    report.loadTemplate(templateFolder, resultListTemplate);
    report.setDataSet(listDataSet, students);
    report.setVariable(u"baslik"_s, yearLine(header.schoolYear));
    report.setVariable(u"okul_adi"_s, header.schoolName);
    report.setVariable(u"donem"_s, header.term);
    report.setVariable(u"sinif_adi"_s, header.className);
}

} // namespace korvel::prints
