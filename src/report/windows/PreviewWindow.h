#pragma once

#include "report/Prepared.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace korvel::ui {
class Dialogs;
}

namespace korvel::report {

class PagesView;

// The report preview: the sheets one below the other at a chosen zoom, the
// page count, printing through the printer dialog and saving as PDF.
class PreviewWindow : public QWidget
{
    Q_OBJECT

public:
    PreviewWindow(PreparedReport prepared, const QString &title, ui::Dialogs &dialogs, QWidget *parent = nullptr);

    void printWithDialog();
    void saveAsPdf();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyZoom();
    void showCurrentPage();

    PreparedReport m_prepared;
    ui::Dialogs &m_dialogs;
    QPushButton *m_print;
    QPushButton *m_savePdf;
    QComboBox *m_zoom;
    QLabel *m_pageLabel;
    QScrollArea *m_scroll;
    PagesView *m_pages;
};

} // namespace korvel::report
