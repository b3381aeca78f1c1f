#pragma once

// The report engine the prints build on.
//
//   report::Report report;                       // one per print window
//   report.clear();
//   report.loadTemplate(services.programFolder, u"dagitim_listesi.fr3"_s);
//   report.setVariable(u"okul_adi"_s, okulAdi);   // printed as given, quotes included
//   report.findObject(u"Picture2"_s).setPicture(logo);
//   report.findObject(u"tarih"_s).hide();
//   report.findObject(u"sonuc"_s).setHeight(20);
//   report.findObject(u"nesne"_s).embedDocument(questionPath);
//   report.setDataSet(u"frxDBDataset1"_s, store.query(u"select * from tablo where salon = ?"_s, {hall}));
//   report.prepare();                             // afresh: only this print's sheets
//   services.preview.show(report.prepared(), u"Listeler"_s);   // or:
//   report.print(services.printers, {}, u"Sınıf Dağıtım Listesi"_s);  // default printer, no dialog
//
// Built in code (positions and sizes in 1/96 inch, relative to the band):
//   report.clear();
//   report::Band &band = report.addPage({report::Paper::A4}).addTitleBand();
//   band.addText({0, 0, 725, 30}, sinavAdi).setFont(14)
//       .setAlignment(report::HAlign::Center, report::VAlign::Center)
//       .setFrame(report::FrameLine::Left | report::FrameLine::Right | report::FrameLine::Top);
//   band.addRectangle({405, 128, 15, 15});
//   band.addDocumentView({0, 85, 750, 1000}, questionPath);
//   report.prepare();
//
// A print run that shows many documents converts them all first, in one
// LibreOffice call, before its first preparation:
//   const QStringList problems = report.documents()->prepare(allQuestionPaths);
//
// A text can shrink to fit its box (TextFit.h), from a template (`shrink`) or in code:
//   band.addText({0, 25, 725, 30}, okulAdi).setFont(14).shrinkToFit(8);
// A text prints the number of its sheet and the number of sheets as [Page#] and
// [TotalPages#]; a page header or footer band repeats them on every sheet.
//
// Errors (missing template, missing object, unreadable picture) are raised as
// std::runtime_error with a Turkish text. Documents that cannot be converted do
// not stop a preparation: their views stay empty and prepared().problems says why.
// It also names every object that lies outside the printable area and every
// text cut short, with its sheet, so that a preview shows them.

#include "report/Page.h"
#include "report/Prepared.h"
#include "store/Rows.h"

#include <QHash>
#include <QString>
#include <deque>
#include <functional>
#include <memory>

namespace korvel::report {

class Printers;

enum class Preparation {
    Afresh, // the prepared sheets are this preparation's alone
    Append, // the new sheets come after those already held
};

class Report
{
public:
    // Documents are converted through the library given, or through one on the
    // user's cache folder.
    explicit Report(std::shared_ptr<documents::Library> documents = {});

    // Empties the design, variables and data sets; prepared sheets stay.
    void clear();
    // Loads a template file by bare name from the folder, replacing the design.
    void loadTemplate(const QString &folder, const QString &fileName);

    // The text prints exactly as given wherever the design says [name].
    void setVariable(const QString &name, const QString &text);
    QString variable(const QString &name) const;
    // Rows a data band prints once each; its texts read fields as [column].
    void setDataSet(const QString &name, const store::Rows &rows);

    // Runs on the sheets of every preparation until the next clear(), for
    // what differs from sheet to sheet beyond the page numbers.
    void setSheetFinisher(std::function<void(QList<PreparedPage> &)> finisher)
    {
        m_sheetFinisher = std::move(finisher);
    }

    // The object with this name on any page; a Turkish error naming it when missing.
    ReportObject &findObject(const QString &name);
    ReportObject *objectNamed(const QString &name);

    Page &addPage(PageSetup setup = {});
    std::deque<Page> &pages() { return m_pages; }
    const std::deque<Page> &pages() const { return m_pages; }

    // Turns the design into sheets, converting the documents it shows first
    // (all missing ones in one conversion call).
    void prepare(Preparation mode = Preparation::Afresh);
    const PreparedReport &prepared() const { return m_prepared; }
    // Forgets every prepared sheet.
    void clearPrepared();

    void exportPdf(const QString &pdfPath) const;
    QImage renderPageToImage(int page, qreal dpi) const;
    // Writes the prepared sheets to a temporary PDF and sends it as one job;
    // an empty printer name means the default printer.
    void print(Printers &printers, const QString &printer, const QString &jobTitle) const;

    const std::shared_ptr<documents::Library> &documents() const { return m_documents; }

private:
    std::shared_ptr<documents::Library> m_documents;
    std::deque<Page> m_pages;
    QHash<QString, QString> m_variables;
    QHash<QString, store::Rows> m_dataSets;
    PreparedReport m_prepared;
    std::function<void(QList<PreparedPage> &)> m_sheetFinisher;
};

} // namespace korvel::report
