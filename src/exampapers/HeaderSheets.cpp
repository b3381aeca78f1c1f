/*
 * Loads a class's answer sheets into a report, headers filled in, and leaves preparing them to the
 * caller.
 */
#include "exampapers/HeaderSheets.h"

#include "exampapers/HeaderLayout.h"
#include "prints/ListPrints.h"
#include "report/Report.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

// The query sets no order, so callers can't count on one.
QStringList distributionsOfClass(store::Store &store, const QString &className)
{
    return store.query(u"select distinct dagitim_adi from tablo where sinif = ?"_s, {className}).firstColumn();
}

void buildHeaderSheets(report::Report &report, const QString &templateFolder, const QString &templateFile,
    const store::Rows &rows, const PaperHeader &header)
{
    report.clear();
    report.loadTemplate(templateFolder, templateFile);
    while (report.pages().size() > 1)
        report.pages().pop_back();
    report.setDataSet(prints::listDataSet, rows);
    // One sample carries all rows, so the boxes suit the longest name in the class and all its
    // sheets look alike.
    HeaderLayout layout;
    layout.add(header, rows);
    layout.apply(report, templateFile);
    fillPaperHeader(report, templateFile, header);
}

} // namespace korvel::exampapers
