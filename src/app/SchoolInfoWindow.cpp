/*
 * Builds the tabs for the school's name, the backups and the database choice, and runs their
 * buttons. Saving and restoring write first and then emit a signal, so listeners that read the
 * database again find the new contents. The backup list is a view of what services().backups
 * reports: it is filled again after each change, and each row carries the path of its file for a
 * later restore.
 */
#include "app/SchoolInfoWindow.h"

#include "app/DatabaseChoicePage.h"
#include "store/Backups.h"
#include "store/DatabaseChoice.h"
#include "store/SchoolName.h"
#include "ui/Widgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::app {

namespace {

// Serves as both the tab's caption and the title of the backup messages.
const QString backupsTitle = u"Yedekler"_s;

// Seconds are shown so that backups made within the same minute can be told apart.
QString whenMade(const store::Backup &backup)
{
    return backup.madeAt.toString(u"dd.MM.yyyy HH:mm:ss"_s);
}

} // namespace

SchoolInfoWindow::SchoolInfoWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Genel Bilgiler"_s, parent)
    , m_schoolName(ui::textBox(schoolInfoNames::schoolName))
    , m_saveButton(ui::button(schoolInfoNames::saveButton, u"Kaydet"_s))
    , m_backupList(new QTreeWidget)
    , m_restoreButton(ui::button(schoolInfoNames::restoreButton, u"Geri Yükle"_s))
    , m_backUpNowButton(ui::button(schoolInfoNames::backUpNowButton, u"Şimdi Yedekle"_s))
{
    // The controls already exist here because the initialiser list makes them; addPage and
    // backupsPage only place them in layouts, which give them their parents.
    setKeyboardTargets(m_saveButton, m_schoolName);
    auto *pages = new QTabWidget;
    pages->setObjectName(u"PageControl1"_s);
    pages->addTab(addPage(), u"Ekle"_s);
    pages->addTab(new QWidget, u"Güncelle"_s);
    pages->addTab(new QWidget, u"Sil"_s);
    pages->addTab(backupsPage(), backupsTitle);
    auto *databasePage
        = new DatabaseChoicePage(services.dialogs, m_keyring, services.store, store::databaseChoiceFile());
    // The sample runs on a database of its own, so the page for choosing the school's database is
    // closed there.
    if (services.sampleSchool)
        databasePage->closeForTheSampleSchool();
    pages->addTab(databasePage, u"Veritabanı"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(ui::statusBar());

    onClick(m_saveButton, &SchoolInfoWindow::saveSchoolName);
    onClick(m_restoreButton, &SchoolInfoWindow::restoreChosenBackup);
    onClick(m_backUpNowButton, &SchoolInfoWindow::backUpNow);
}

QWidget *SchoolInfoWindow::addPage()
{
    m_schoolName->setMinimumWidth(360);
    auto *page = new QWidget;
    page->setObjectName(u"ekle"_s);
    auto *form = new QFormLayout(page);
    form->addRow(u"Okul Adı"_s, m_schoolName);
    form->addRow(QString(), m_saveButton);
    return page;
}

QWidget *SchoolInfoWindow::backupsPage()
{
    m_backupList->setObjectName(schoolInfoNames::backupList);
    m_backupList->setHeaderLabels({u"Tarih"_s, u"İşlem"_s});
    m_backupList->setRootIsDecorated(false);
    m_backupList->setMinimumSize(520, 260);
    m_backupList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_restoreButton);
    buttons->addWidget(m_backUpNowButton);
    buttons->addStretch();

    auto *page = new QWidget;
    page->setObjectName(u"yedekler"_s);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(ui::labelFor(u"Alınan yedekler (en yenisi üstte)"_s, m_backupList));
    layout->addWidget(m_backupList);
    layout->addLayout(buttons);
    return page;
}

void SchoolInfoWindow::refreshOnShow()
{
    guarded([this] { listBackups(); });
}

// Clearing deletes the old items, so a pointer to a row is invalid after this call and the user's
// choice is gone. New rows keep the order that list() gives.
void SchoolInfoWindow::listBackups()
{
    m_backupList->clear();
    for (const store::Backup &backup : services().backups.list()) {
        auto *item = new QTreeWidgetItem(m_backupList, {whenMade(backup), backup.operation});
        // The path is kept out of sight in the first column; restoreChosenBackup reads it from
        // there instead of searching by the date shown.
        item->setData(0, Qt::UserRole, backup.filePath);
    }
}

void SchoolInfoWindow::saveSchoolName()
{
    store::saveSchoolName(store(), m_schoolName->text());
    emit schoolNameSaved();
}

void SchoolInfoWindow::restoreChosenBackup()
{
    const QTreeWidgetItem *chosen = m_backupList->currentItem();
    // A tree can have a current item that isn't selected, so both are checked; otherwise a row the
    // user never picked could be restored.
    if (!chosen || !chosen->isSelected()) {
        message(ui::Title(backupsTitle), u"Geri yüklenecek yedeği listeden seçin."_s);
        return;
    }
    // One arg call with both texts fills the places in a single pass, so a "%1" inside the
    // operation's text is left alone.
    const QString question
        = u"%1 tarihli \"%2\" yedeği geri yüklensin mi?\n\nVeritabanının şimdiki hali önce yedeklenir; "
          "geri yüklemeyi geri almak için o yedek geri yüklenebilir."_s.arg(chosen->text(0), chosen->text(1));
    if (!ask(ui::Title(backupsTitle), question)) {
        message(ui::Title(backupsTitle), u"İşlem İptal Edildi."_s);
        return;
    }
    // Only the path is passed on; the other fields stay empty. `chosen` must not be used after
    // listBackups below.
    services().backups.restore({chosen->data(0, Qt::UserRole).toString(), {}, {}});
    listBackups();
    // Comes before the closing message, so the title and home page already show the restored data
    // when it appears.
    emit backupRestored();
    message(ui::Title(backupsTitle), u"Yedek geri yüklendi."_s);
}

void SchoolInfoWindow::backUpNow()
{
    // The text given here is the backup's operation, the part listBackups shows beside the date.
    services().backups.create(u"Elle alınan yedek"_s);
    listBackups();
    message(ui::Title(backupsTitle), u"Yedek alındı."_s);
}

} // namespace korvel::app
