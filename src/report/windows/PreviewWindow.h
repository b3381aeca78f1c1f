#pragma once

#include "report/Prepared.h"
#include "report/PreviewService.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStatusBar;

namespace korvel::ui {
class Dialogs;
}

namespace korvel::report::previewNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString window = QStringLiteral("onizleme");
inline const QString printButton = QStringLiteral("yazdir");
inline const QString savePdfButton = QStringLiteral("pdf_kaydet");
inline const QString zoom = QStringLiteral("yakinlastirma");
inline const QString pageLabel = QStringLiteral("sayfa");
inline const QString status = QStringLiteral("durum");

} // namespace korvel::report::previewNames

namespace korvel::report {

class PagesView;

// The report preview: the sheets one below the other at a chosen zoom, the
// page count, printing through the printer dialog and saving as PDF.
class PreviewWindow : public QWidget
{
    Q_OBJECT

public:
    // `fileName` is what saving as PDF suggests, in the folder last saved to.
    PreviewWindow(PreparedReport prepared, const QString &title, const QString &fileName, ui::Dialogs &dialogs,
        QWidget *parent = nullptr, PreviewService::Delivered delivered = {});

    void printWithDialog();
    void saveAsPdf();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Escape closes the preview, as it does every task window.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyZoom();
    void showCurrentPage();

    PreparedReport m_prepared;
    QString m_fileName;
    ui::Dialogs &m_dialogs;
    PreviewService::Delivered m_delivered;
    QPushButton *m_print;
    QPushButton *m_savePdf;
    QComboBox *m_zoom;
    QLabel *m_pageLabel;
    QScrollArea *m_scroll;
    PagesView *m_pages;
    QStatusBar *m_status;
};

} // namespace korvel::report
