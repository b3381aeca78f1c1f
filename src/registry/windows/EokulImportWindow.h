#pragma once

#include "registry/EokulImport.h"
#include "ui/TaskWindow.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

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
