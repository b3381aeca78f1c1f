/*
 * Fits the header boxes of a first sheet to the longest texts of a whole run. Samples are gathered
 * with add; the first apply for a template measures them, grows the boxes and stores the box of
 * every object on the first page, and later calls copy those boxes back by position. All samples
 * must therefore be added before the first apply for a template, since later ones no longer change
 * its stored boxes. Each call also expects the template freshly loaded, with its objects in the
 * same order.
 */
#include "exampapers/HeaderLayout.h"

#include "report/Report.h"
#include "report/TextFill.h"
#include "report/TextGrowth.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

namespace {

// The texts that may be long: the header lines, the student's name and hall.
const QStringList growingObjects{u"baslik"_s, u"okul_adi"_s, u"baslik2"_s, u"baslik3"_s, u"ogr_adi"_s, u"salon"_s};

// The walk by band, then by object, must match the one that puts the boxes back in apply.
QList<QRectF> boxesOf(const report::Page &page)
{
    QList<QRectF> out;
    for (const report::Band &band : page.bands()) {
        for (const report::ReportObject &object : band.objects())
            out.append(object.box);
    }
    return out;
}

} // namespace

void HeaderLayout::add(const PaperHeader &header, const store::Rows &rows)
{
    m_samples.append({header.setTitles ? headerVariables(header) : QList<QPair<QString, QString>>(), rows});
}

void HeaderLayout::apply(report::Report &report, const QString &templateFile) const
{
    if (report.pages().empty())
        return;
    report::Page &page = report.pages().front();
    auto known = m_boxes.constFind(templateFile);
    if (known == m_boxes.cend()) {
        for (report::Band &band : page.bands()) {
            QHash<QString, QSet<QString>> texts;
            for (const Sample &sample : m_samples) {
                // The report's current values come first and the sample's own replace them, so a
                // variable the sample lacks, such as sure, is measured as the report holds it.
                QHash<QString, QString> variables;
                for (const QString &name : headerVariableNames())
                    variables.insert(name, report.variable(name));
                for (const auto &[name, value] : sample.variables)
                    variables.insert(name, value);
                for (const report::ReportObject &object : band.objects()) {
                    if (!growingObjects.contains(object.name))
                        continue;
                    // The set keeps each filled text once: 30 students of one hall add a single
                    // salon text. A sample without rows adds none.
                    for (int row = 0; row < sample.rows.recordCount(); ++row)
                        texts[object.name].insert(report::fillText(object.text, {&variables, &sample.rows, row}));
                }
            }
            QHash<QString, QStringList> longest;
            for (auto it = texts.cbegin(); it != texts.cend(); ++it)
                longest.insert(it.key(), it.value().values());
            report::growForTexts(band, longest);
        }
        m_boxes.insert(templateFile, boxesOf(page));
        return;
    }
    // The index runs on across bands because the boxes are stored as one flat list; objects beyond
    // its end keep their own box.
    qsizetype at = 0;
    for (report::Band &band : page.bands()) {
        for (report::ReportObject &object : band.objects()) {
            if (at < known->size())
                object.box = (*known)[at++];
        }
    }
}

} // namespace korvel::exampapers
