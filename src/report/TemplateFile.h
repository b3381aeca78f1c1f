#pragma once

#include "report/Page.h"

#include <QHash>
#include <QString>
#include <deque>

namespace korvel::report {

// What a template file holds: the pages of the design and the variables with
// the values they print when a print sets nothing else. The format is written
// down in templates/FORMAT.md.
struct TemplateDesign
{
    std::deque<Page> pages;
    QHash<QString, QString> variables;
};

// Reads the template by bare file name from the folder. A missing or faulty file
// raises a Turkish error naming it.
TemplateDesign readTemplate(const QString &folder, const QString &fileName);

} // namespace korvel::report
