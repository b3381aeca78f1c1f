/*
 * Replaces the stored students with those read from an Excel file the user names. importStudents
 * takes the path from the text box, reads the students into a list, asks first if that list is
 * empty, then takes a backup and passes the students one by one to an ImportWriter while the label
 * and the bar show progress. Two commits end the import, the writer's and then the backup's. A
 * separate sample window is found or made on demand.
 */
#include "registry/windows/PlainImportWindow.h"

#include "registry/ImportWriter.h"
#include "registry/PlainImport.h"
#include "registry/windows/PlainImportSampleWindow.h"
#include "sheets/Workbook.h"
#include "store/Backups.h"
#include "ui/Dialogs.h"
#include "ui/ProgressDisplay.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::registry {

PlainImportWindow::PlainImportWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Excelden Öğrenci Aktar"_s, parent)
    , m_file(ui::textBox(plainImportNames::file))
    , m_importButton(ui::button(plainImportNames::importButton, u"Aktar"_s))
    , m_progress(ui::progressBar(plainImportNames::progress))
    , m_step(ui::label(plainImportNames::step, u"..."_s))
{
    setKeyboardTargets(m_importButton, m_file);
    const QString fileCaption = u"Öğrenci Listesinin Olduğu Excel Dosyası"_s;
    m_file->setAccessibleName(fileCaption);
    auto *browse = ui::button(u"ogrenci_listesi_gozat"_s, u"Gözat"_s);
    auto *sample = ui::button(plainImportNames::sampleButton, u"Dosya Örneği Göster"_s);
    auto *close = ui::button(plainImportNames::closeButton, u"Kapat"_s);

    auto *fileGroup = new QGroupBox(fileCaption);
    auto *fileLayout = new QVBoxLayout(fileGroup);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(m_file, 1);
    pathRow->addWidget(browse);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(sample);
    buttonRow->addStretch();
    buttonRow->addWidget(m_importButton);
    fileLayout->addLayout(pathRow);
    fileLayout->addLayout(buttonRow);

    // This group has no title, so the bar carries its own accessible name for screen readers.
    auto *progressGroup = new QGroupBox;
    m_progress->setAccessibleName(u"Aktarım"_s);
    (new QVBoxLayout(progressGroup))->addWidget(m_progress);
    auto *stepGroup = new QGroupBox(u"Yapılan İşlem Adımları"_s);
    (new QVBoxLayout(stepGroup))->addWidget(m_step);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fileGroup);
    layout->addWidget(progressGroup);
    layout->addWidget(stepGroup);
    layout->addStretch();
    layout->addWidget(close);
    resize(520, 300);

    onClick(browse, &PlainImportWindow::browseStudentFile);
    onClick(sample, &PlainImportWindow::showSample);
    onClick(m_importButton, &PlainImportWindow::importStudents);
    onClick(close, &PlainImportWindow::closeWindow);
}

void PlainImportWindow::browseStudentFile()
{
    const QString path = dialogs().openFile(this, u"Öğrenci Listesinin Olduğu Excel Dosyası"_s, QString());
    // An empty path means that no file was picked, and the path already in the box stays.
    if (!path.isEmpty())
        m_file->setText(path);
}

void PlainImportWindow::showSample()
{
    PlainImportSampleWindow *sample = sampleWindow();
    sample->show();
    sample->raise();
    sample->activateWindow();
}

// Looks through the application's top-level windows first, hidden ones included, so a sample made
// elsewhere is reused. Otherwise one is made with this window as its parent, which deletes it, and
// m_ownSample keeps it for later calls.
PlainImportSampleWindow *PlainImportWindow::sampleWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *sample = qobject_cast<PlainImportSampleWindow *>(window))
            return sample;
    }
    if (!m_ownSample)
        m_ownSample = new PlainImportSampleWindow(services(), this);
    return m_ownSample;
}

// Every row is read and checked before anything is deleted; the students
// are then replaced in one transaction.
void PlainImportWindow::importStudents()
{
    m_importButton->hide();
    // Shows the button again on every way out: after the commits, after a cancelled question and
    // when a call throws.
    const auto restore = qScopeGuard([this] { m_importButton->show(); });

    const sheets::Workbook book = sheets::Workbook::open(m_file->text());
    const QList<ImportStudent> students = readPlainStudents(book);
    // A sheet that starts with a blank row reads as no students at all.
    if (students.isEmpty()
        && !ask(
            ui::Title(u"Öğrenci Aktar"_s), u"Dosyada öğrenci bulunamadı. Kayıtlı bütün öğrenciler silinsin mi?"_s)) {
        message(u"İşlem İptal Edildi."_s);
        return;
    }
    // Taken before the writer starts and committed after it, so an exception inside the loop
    // leaves both uncommitted.
    const auto import = services().backups.before(u"Excel aktarımı"_s);
    ImportWriter writer(store());
    // Qt shows a busy bar for a range of 0 to 0, so an empty list gets 0 to 1 instead. With 30
    // students the range is 0 to 30, and the last pass, i = 29, sets 30 and fills the bar.
    m_progress->setRange(0, std::max(1, int(students.size())));
    m_progress->setValue(0);
    for (qsizetype i = 0; i < students.size(); ++i) {
        m_step->setText(plainStepText(students[i]));
        ui::repaintAtPace(m_step);
        writer.add(students[i]);
        ui::setProgressAtPace(m_progress, int(i + 1));
    }
    writer.commit();
    import->commit();
}

void PlainImportWindow::closeWindow()
{
    close();
}

} // namespace korvel::registry
