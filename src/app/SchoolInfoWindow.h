#pragma once

#include "app/Keyring.h"
#include "ui/TaskWindow.h"

#include <QString>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace korvel::app::schoolInfoNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString schoolName = QStringLiteral("okul_adi");
inline const QString saveButton = QStringLiteral("kaydet");
inline const QString restoreButton = QStringLiteral("geri_yukle");
inline const QString backUpNowButton = QStringLiteral("simdi_yedekle");
inline const QString backupList = QStringLiteral("yedek_listesi");

} // namespace korvel::app::schoolInfoNames

namespace korvel::app {

// "Genel Bilgiler": where the school's name is saved, and where the backups
// of the database are listed, made and restored.
class SchoolInfoWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit SchoolInfoWindow(ui::Services &services, QWidget *parent = nullptr);

    void saveSchoolName();
    void restoreChosenBackup();
    void backUpNow();

signals:
    void schoolNameSaved();
    // The database now holds a backup's contents, school name included.
    void backupRestored();

protected:
    void refreshOnShow() override;

private:
    QWidget *addPage();
    QWidget *backupsPage();
    void listBackups();

    QLineEdit *m_schoolName;
    QPushButton *m_saveButton;
    QTreeWidget *m_backupList;
    QPushButton *m_restoreButton;
    QPushButton *m_backUpNowButton;
    DesktopKeyring m_keyring;
};

} // namespace korvel::app
