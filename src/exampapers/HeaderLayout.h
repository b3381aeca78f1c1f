#pragma once

#include "exampapers/ExamPaperPrint.h"
#include "store/Rows.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>

namespace korvel::report {
class Report;
}

namespace korvel::exampapers {

// The header block of a run's first sheets laid out once for the longest
// texts of the run, so that a long school, hall or student name wraps onto a
// second line before it shrinks and every sheet of the run looks the same.
//   HeaderLayout layout;
//   for (const ExamPaper &paper : papers) layout.add(paper.header, paper.student);
//   ... loadTemplate(...); layout.apply(report, templateFile);   // before fillPaperHeader
class HeaderLayout
{
public:
    // Every row of `rows` is printed under this header.
    void add(const PaperHeader &header, const store::Rows &rows);
    // Grows the header objects of the first sheet just loaded and moves what
    // lies below them; worked out once per template.
    void apply(report::Report &report, const QString &templateFile) const;

private:
    struct Sample
    {
        QList<QPair<QString, QString>> variables; // empty: the template's own stand
        store::Rows rows;
    };
    QList<Sample> m_samples;
    mutable QHash<QString, QList<QRectF>> m_boxes; // by template: every object of the first page's bands
};

} // namespace korvel::exampapers
