#pragma once

#include "ui/TaskWindow.h"

#include <QString>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace korvel::registry::plainImportNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString file = QStringLiteral("ogrenci_listesi");
inline const QString importButton = QStringLiteral("aktar");
inline const QString progress = QStringLiteral("genel_gosterge");
inline const QString step = QStringLiteral("ypln_islem");
inline const QString sampleButton = QStringLiteral("Button1");
inline const QString closeButton = QStringLiteral("kapat");

} // namespace korvel::registry::plainImportNames

namespace korvel::registry {

class PlainImportSampleWindow;

// "Excelden Öğrenci Aktar": replaces every student by the rows of one plain
// sheet (class, number, name, surname, gender).
class PlainImportWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit PlainImportWindow(ui::Services &services, QWidget *parent = nullptr);

private:
    void browseStudentFile();
    void showSample();
    void importStudents();
    void closeWindow();

    // The program's one sample window; made here only when there is none.
    PlainImportSampleWindow *sampleWindow();

    QLineEdit *m_file;
    QPushButton *m_importButton;
    QProgressBar *m_progress;
    QLabel *m_step;
    PlainImportSampleWindow *m_ownSample = nullptr;
};

} // namespace korvel::registry
