#pragma once

#include "report/Page.h"
#include "report/Prepared.h"
#include "store/Rows.h"

#include <QHash>
#include <QList>
#include <QString>
#include <deque>

namespace korvel::report {

// Lays the design out on sheets: title bands once, page headers at the top and
// page footers at the bottom of every sheet, data bands once per row, a new
// sheet when the next band does not fit. Texts that shrink to fit are fitted;
// [Page#] and [TotalPages#] count the sheets of this preparation.
QList<PreparedPage> preparePages(const std::deque<Page> &pages, const QHash<QString, QString> &variables,
    const QHash<QString, store::Rows> &dataSets);

} // namespace korvel::report
