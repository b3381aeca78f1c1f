/*
 * Builds the preview window and ties its controls to the sheets. Every zoom change, whether chosen
 * in the box or caused by a resize in page-width mode, goes through applyZoom, which sets the zoom
 * of the pages and then refreshes the page label; scrolling refreshes the label alone. Printing
 * and saving work from the same prepared report that is on display, and each calls m_delivered, if
 * set, only after its output call has returned.
 */
#include "report/windows/PreviewWindow.h"

#include "report/Output.h"
#include "report/PdfFileName.h"
#include "report/windows/PagesView.h"
#include "report/windows/PrinterOutput.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/WindowPlacement.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::report {

namespace {

// Zoom choices; 0 stands for "fit the page width".
const QList<std::pair<QString, qreal>> &zoomChoices()
{
    // The number travels as the item's data and is what applyZoom reads; the caption is only
    // shown. A new choice therefore needs no other change.
    static const QList<std::pair<QString, qreal>> choices{{u"Sayfa genişliği"_s, 0}, {u"%50"_s, 0.5}, {u"%75"_s, 0.75},
        {u"%100"_s, 1.0}, {u"%150"_s, 1.5}, {u"%200"_s, 2.0}};
    return choices;
}

} // namespace

// The pages view is given the member m_prepared, not the parameter, which has been moved from by
// then. It keeps a reference and reads the pages in its constructor, so m_prepared must stay
// declared before m_pages.
PreviewWindow::PreviewWindow(PreparedReport prepared, const QString &title, const QString &fileName,
    ui::Dialogs &dialogs, QWidget *parent, PreviewService::Delivered delivered)
    : QWidget(parent, parent ? ui::ownedWindowFlags(Qt::Window) : Qt::Window)
    , m_prepared(std::move(prepared))
    , m_fileName(pdfFileName(fileName))
    , m_dialogs(dialogs)
    , m_delivered(std::move(delivered))
    , m_print(new QPushButton(u"Yazdır"_s))
    , m_savePdf(new QPushButton(u"PDF olarak kaydet"_s))
    , m_zoom(new QComboBox)
    , m_pageLabel(new QLabel)
    , m_scroll(new QScrollArea)
    , m_pages(new PagesView(m_prepared))
    , m_status(new QStatusBar)
{
    setWindowTitle(title.isEmpty() ? u"Önizleme"_s : title + u" - Önizleme"_s);
    setObjectName(previewNames::window);
    m_print->setObjectName(previewNames::printButton);
    m_savePdf->setObjectName(previewNames::savePdfButton);
    m_zoom->setObjectName(previewNames::zoom);
    m_pageLabel->setObjectName(previewNames::pageLabel);
    for (const auto &[caption, zoom] : zoomChoices())
        m_zoom->addItem(caption, zoom);

    auto *zoomLabel = new QLabel(u"Yakınlaştırma:"_s);
    zoomLabel->setBuddy(m_zoom);
    auto *bar = new QHBoxLayout;
    bar->addWidget(m_print);
    bar->addWidget(m_savePdf);
    bar->addSpacing(16);
    bar->addWidget(zoomLabel);
    bar->addWidget(m_zoom);
    bar->addSpacing(16);
    bar->addWidget(m_pageLabel);
    bar->addStretch();

    m_scroll->setWidget(m_pages);
    // With no vertical flag a short report stays at the top, so heights in the viewport match
    // those of the pages view, as showCurrentPage needs.
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    if (!m_prepared.problems.isEmpty()) {
        auto *problems = new QLabel(m_prepared.problems.join(u'\n'));
        problems->setObjectName(u"sorunlar"_s);
        problems->setWordWrap(true);
        problems->setStyleSheet(u"color: #a00000;"_s);
        layout->addWidget(problems);
    }
    layout->addWidget(m_scroll, 1);
    m_status->setObjectName(previewNames::status);
    m_status->setSizeGripEnabled(false);
    layout->addWidget(m_status);
    setTabOrder(m_print, m_savePdf);
    setTabOrder(m_savePdf, m_zoom);
    setTabOrder(m_zoom, m_scroll);

    // A report without sheets can still be opened, for instance to read its problems, but the
    // buttons then offer neither printing nor saving.
    m_print->setEnabled(m_prepared.pageCount() > 0);
    m_savePdf->setEnabled(m_prepared.pageCount() > 0);
    connect(m_print, &QPushButton::clicked, this,
        [this] { ui::runGuarded(m_dialogs, this, [this] { printWithDialog(); }); });
    connect(
        m_savePdf, &QPushButton::clicked, this, [this] { ui::runGuarded(m_dialogs, this, [this] { saveAsPdf(); }); });
    connect(m_zoom, &QComboBox::currentIndexChanged, this, &PreviewWindow::applyZoom);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &PreviewWindow::showCurrentPage);

    // The viewport is watched rather than the window because its width also changes when a scroll
    // bar comes or goes.
    m_scroll->viewport()->installEventFilter(this);
    // A sheet's width at full size, as tall as the screen allows (1366 × 768 too).
    resize(900, 1000);
    ui::placeWindow(*this, (parent ? parent->screen() : screen())->availableGeometry());
    // The first item added to the empty box is already current, so this emits no change signal and
    // applyZoom has to be called directly.
    m_zoom->setCurrentIndex(0);
    applyZoom();
}

// "Sayfa genişliği" follows the visible width of the pages' area.
bool PreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    // At a fixed zoom a resize leaves the sheets as they are. The event is passed on in either
    // case, so the scroll area still handles it.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_zoom->currentData().toReal() == 0)
        applyZoom();
    return QWidget::eventFilter(watched, event);
}

void PreviewWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape together with a modifier key is left to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PreviewWindow::applyZoom()
{
    const qreal chosen = m_zoom->currentData().toReal();
    m_pages->setZoom(chosen > 0 ? chosen : m_pages->zoomForWidth(m_scroll->viewport()->width()));
    // A new zoom can leave the scroll value unchanged, at 0 for example, and then no valueChanged
    // arrives to refresh the label.
    showCurrentPage();
}

void PreviewWindow::showCurrentPage()
{
    const int count = m_prepared.pageCount();
    if (count == 0) {
        m_pageLabel->setText(u"Sayfa yok"_s);
        return;
    }
    // The sheet at the middle of the visible area counts as the current one: scrolled to 900 with
    // 600 pixels visible, the sheet at height 1200 is named. pageAt counts from 0, hence the + 1
    // below.
    const int middle = m_scroll->verticalScrollBar()->value() + m_scroll->viewport()->height() / 2;
    m_pageLabel->setText(u"Sayfa %1 / %2"_s.arg(m_pages->pageAt(middle) + 1).arg(count));
}

void PreviewWindow::printWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    // The whole report is the range first proposed, and setMinMax below holds the user's entry
    // within the existing sheets.
    printer.setFromTo(1, m_prepared.pageCount());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(u"Yazdır"_s);
    dialog.setMinMax(1, m_prepared.pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // If this throws, m_delivered is not called, so a print that could not start is not reported
    // as delivered.
    printOn(printer, m_prepared);
    // The dialog may have set the printer to write a PDF; the file name is then reported in place
    // of the printer's name.
    if (m_delivered)
        m_delivered(printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : printer.printerName());
}

void PreviewWindow::saveAsPdf()
{
    QString path = m_dialogs.saveFile(this, u"PDF olarak kaydet"_s, u"PDF dosyaları (*.pdf)"_s, m_fileName);
    if (path.isEmpty())
        return;
    // "liste" becomes "liste.pdf", while "liste.PDF" stays as typed. The suffix is added before
    // the export so that m_delivered and the status line name the file really written.
    if (!path.endsWith(u".pdf"_s, Qt::CaseInsensitive))
        path += u".pdf"_s;
    exportPdf(m_prepared, path);
    if (m_delivered)
        m_delivered(path);
    m_status->showMessage(u"Kaydedildi: "_s + QDir::toNativeSeparators(path));
}

} // namespace korvel::report
