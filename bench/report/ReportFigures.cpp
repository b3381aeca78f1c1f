// Prints the report engine's speed figures:
//   korvel_report_bench [--pages 1000] [--documents 100]

#include "documents/Converter.h"
#include "documents/Library.h"
#include "report/Report.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace korvel;

namespace {

QTextStream out(stdout);

// Two columns, filled row by row: cell 0 is at (0, 0), cell 1 at (350, 0), cell 2 at (0, 30) and
// cell 29 at (350, 420). Each box is 10 narrower and 2 lower than its step, so neighbouring frames
// do not touch.
QRectF cellBox(int i)
{
    return QRectF(25.0 * (i % 2) * 14, 30.0 * (i / 2), 340, 28);
}

// The page and cell numbers make each text different, so the same string is not simply drawn again
// and again. Report and floor both call this and therefore draw the same words.
QString cellText(int page, int i)
{
    return u"Sayfa %1 hücre %2: Öğrenci Adı Soyadı ÇĞİÖŞÜ"_s.arg(page + 1).arg(i + 1);
}

// Only reads the clock. The caller must restart the timer between two figures, or the second would
// include the first.
double seconds(QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e9;
}

// Measures the report engine in two parts, building with prepare() and then the PDF export, and
// afterwards the same cells drawn without the engine. With 1000 pages each side draws 30,000
// texts.
void textSheets(int pages, const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    report::Report r;
    for (int p = 0; p < pages; ++p) {
        report::Band &band = r.addPage({}).addTitleBand();
        for (int i = 0; i < 30; ++i) {
            band.addText(cellBox(i), cellText(p, i))
                .setFont(10)
                .setAlignment(report::HAlign::Left, report::VAlign::Center)
                .setFrame(report::FrameLine::All);
        }
    }
    // Preparing counts towards the build figure, so the export figure starts with a report that is
    // ready.
    r.prepare();
    const double built = seconds(timer);
    timer.restart();
    const QString pdf = QDir(folder).filePath(u"metin.pdf"_s);
    r.exportPdf(pdf);
    const double exported = seconds(timer);

    // The floor: the same texts and frames drawn straight onto a QPdfWriter.
    timer.restart();
    {
        // The inner block destroys the painter first and then the writer before the clock is read,
        // so finishing the file is part of the floor.
        QPdfWriter writer(QDir(folder).filePath(u"taban.pdf"_s));
        writer.setResolution(1200);
        QPainter painter(&writer);
        // At 1200 dots per inch this scales by 12.5, which lets the boxes be given in units of
        // 1/96 inch.
        painter.scale(1200 / 96.0, 1200 / 96.0);
        QFont font(u"Arial"_s);
        // The painter's scale enlarges text as well, so the size is divided by the same 12.5: 0.8
        // points here come out as 10 on the page.
        font.setPointSizeF(10 * 96.0 / 1200);
        painter.setFont(font);
        for (int p = 0; p < pages; ++p) {
            // A new writer already has its first page; calling newPage() for page 0 would leave a
            // blank sheet in front.
            if (p > 0)
                writer.newPage();
            for (int i = 0; i < 30; ++i) {
                const QRectF box = cellBox(i).translated(37.8, 37.8);
                painter.drawRect(box);
                painter.drawText(box.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignVCenter, cellText(p, i));
            }
        }
    }
    const double floor = seconds(timer);
    out << u"%1 sheets x 30 texts: build+prepare %2 s, PDF %3 s (%4 MB); raw QPdfWriter floor %5 s\n"_s.arg(pages)
               .arg(built, 0, 'f', 2)
               .arg(exported, 0, 'f', 2)
               .arg(QFileInfo(pdf).size() / 1e6, 0, 'f', 1)
               .arg(floor, 0, 'f', 2);
    out.flush();
}

// Writes a small HTML page and lets LibreOffice turn it into a .docx. The returned path is no
// proof of success: it is empty if the HTML cannot be written, and otherwise names a file that may
// not be there, so the caller must check.
QString makeDocx(const QString &folder)
{
    const QString html = QDir(folder).filePath(u"soru.html"_s);
    QFile file(html);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("<html><head><meta charset=\"utf-8\"></head><body><h1>1. Soru: ÇĞİÖŞÜ</h1>"
               "<p>Aşağıdaki cümlelerde boş bırakılan yerlere uygun sözcükleri yazınız.</p>"
               "<table border=\"1\" width=\"100%\"><tr><td>a)</td><td>b)</td></tr></table></body></html>");
    file.close();
    QProcess office;
    // The profile lies in the temporary folder, which keeps this start apart from the user's own
    // LibreOffice settings and from a copy already running.
    office.start(u"soffice"_s,
        {u"--headless"_s, u"-env:UserInstallation="_s + QUrl::fromLocalFile(folder + u"/profil"_s).toString(),
            u"--infilter=HTML (StarWriter)"_s, u"--convert-to"_s, u"docx:MS Word 2007 XML"_s, u"--outdir"_s, folder,
            html});
    // Waits two minutes at most. A missing program, a timeout and a failed conversion look alike
    // to the caller: there is no file.
    office.waitForFinished(120000);
    return QDir(folder).filePath(u"soru.docx"_s);
}

// First times the conversion of many documents in one call, then a report that shows converted
// documents on its pages. Without LibreOffice it prints a note and leaves out both figures.
void documentBatch(int count, const QString &folder)
{
    const QString made = makeDocx(folder);
    if (!QFileInfo::exists(made)) {
        out << "LibreOffice could not make a .docx: no document figures\n";
        return;
    }
    // Filed like question pages: the same name in a folder per class.
    QStringList documents;
    for (int i = 0; i < count; ++i) {
        const QString classFolder = QDir(folder).filePath(u"sorular/%1"_s.arg(i));
        // QFile::copy does not create folders, so the class folder must exist first.
        QDir().mkpath(classFolder);
        const QString path = classFolder + u"/9A_1.doc"_s;
        QFile::copy(made, path);
        documents.append(path);
    }
    const QString cache = QDir(folder).filePath(u"onbellek"_s);
    {
        // A first start of the private profile, so the batch below is not charged for it.
        documents::Converter(cache).convert({made});
    }
    QElapsedTimer timer;
    timer.start();
    const QList<documents::ConversionError> errors = documents::Converter(cache).convert(documents);
    out << u"%1 documents in one LibreOffice call: %2 s, %3 failed\n"_s.arg(count)
               .arg(seconds(timer), 0, 'f', 2)
               .arg(errors.size());
    // Shows this figure before the long exam-paper part begins.
    out.flush();

    // Exam papers: a header and a question page on every sheet, ten classes.
    const int papers = 1000;
    auto library = std::make_shared<documents::Library>(documents::Converter(cache));
    report::Report r(library);
    for (int p = 0; p < papers; ++p) {
        report::Band &band = r.addPage({report::Paper::A4, report::Orientation::Portrait, {5, 5, 5, 5}}).addTitleBand();
        band.addText({0, 0, 200, 20}, u"Öğrenci %1"_s.arg(p + 1));
        band.addText({264, 0, 400, 20}, u"ORTAK YAZILI SINAV"_s).setAlignment(report::HAlign::Center);
        band.addDocumentView({0, 85, 750, 1000}, documents[p % 10]);
    }
    // Restarted after the pages have been added, so unlike the text sheets this figure leaves out
    // building them and covers only prepare() and the export.
    timer.restart();
    r.prepare();
    const QString pdf = QDir(folder).filePath(u"kagitlar.pdf"_s);
    r.exportPdf(pdf);
    out << u"%1 exam sheets with a question page each (10 documents): prepare+PDF %2 s, %3 MB\n"_s.arg(papers)
               .arg(seconds(timer), 0, 'f', 2)
               .arg(QFileInfo(pdf).size() / 1e6, 0, 'f', 1);
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin when it is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption pages(u"pages"_s, u"Sheets of 30 texts."_s, u"n"_s, u"1000"_s);
    const QCommandLineOption documents(u"documents"_s, u"Documents in one batch."_s, u"n"_s, u"100"_s);
    parser.addOptions({pages, documents});
    parser.addHelpOption();
    parser.process(app);

    // Holds all files of both measurements and is deleted with them when main() returns; only the
    // printed figures remain.
    QTemporaryDir folder;
    textSheets(parser.value(pages).toInt(), folder.path());
    documentBatch(parser.value(documents).toInt(), folder.path());
    return 0;
}
