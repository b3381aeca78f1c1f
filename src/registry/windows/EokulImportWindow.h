#pragma once

#include "registry/EokulImport.h"
#include "ui/TaskWindow.h"

#include <QString>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace korvel::registry::eokulImportNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString studentFile = QStringLiteral("ogrenci_listesi");
inline const QString classFile = QStringLiteral("sinif_listesi");
inline const QString step = QStringLiteral("ypln_islem");
inline const QString overallBar = QStringLiteral("genel_gosterge");
inline const QString closeButton = QStringLiteral("kapat");
inline const QString importButton = QStringLiteral("aktar");
inline const QString classList = QStringLiteral("sinif_list");
inline const QString classBar = QStringLiteral("sinif_gosterge");
inline const QString studentList = QStringLiteral("ogrenciler");
inline const QString studentBar = QStringLiteral("gosterge");
inline const QString studentBrowseButton = QStringLiteral("ogrenci_listesi_gozat");
inline const QString classBrowseButton = QStringLiteral("sinif_listesi_gozat");

} // namespace korvel::registry::eokulImportNames

namespace korvel::registry {

// "Excel Dosyasından Veritabanına Öğrenci Aktar": replaces every student by
// those of the two E-Okul exports, the class list and the student list.
class EokulImportWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit EokulImportWindow(ui::Services &services, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void browseStudentFile();
    void browseClassFile();
    void closeWindow();
    void importStudents();

    // While busy the window has no close box and no buttons to press.
    void setBusy(bool busy);
    void showStep(const QString &text);
    void showClasses(const QList<EokulClass> &classes);
    void showStudents(const QList<ImportStudent> &students);
    void writeStudents(const QList<ImportStudent> &students);
    void clearLists();

    QLineEdit *m_studentFile;
    QLineEdit *m_classFile;
    QLabel *m_step;
    QProgressBar *m_overallBar;
    QPushButton *m_closeButton;
    QPushButton *m_importButton;
    QTreeWidget *m_classList;
    QProgressBar *m_classBar;
    QTreeWidget *m_studentList;
    QProgressBar *m_studentBar;
    bool m_busy = false;
};

} // namespace korvel::registry
