#pragma once

#include "ui/TaskWindow.h"

#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace korvel::distribution::exemptPickerNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString students = QStringLiteral("sinif_listesi");
inline const QString studentCount = QStringLiteral("toplam");
inline const QString takingPartCount = QStringLiteral("secili");
inline const QString exemptCount = QStringLiteral("muaf");
inline const QString untickAllButton = QStringLiteral("ileri");
inline const QString closeButton = QStringLiteral("Button1");
inline const QString saveButton = QStringLiteral("Button2");

} // namespace korvel::distribution::exemptPickerNames

namespace korvel::distribution {

// "Öğrenci Seç": ticks who of the classes being added takes part; the
// unticked students are exempt. Opened modally by the wizard.
class ExemptPickerWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit ExemptPickerWindow(ui::Services &services, QWidget *parent = nullptr);

    // The classes the next show lists.
    void setClasses(const QStringList &classes) { m_classes = classes; }

    // Shows the window and returns when it is closed, other windows blocked meanwhile.
    void showModal();

    void tickAllStudents();
    void untickAllStudents();
    void closeWindow();
    void saveTicks();

signals:
    void closed();

protected:
    void refreshOnShow() override;
    void closeEvent(QCloseEvent *event) override;

private:
    QStringList m_classes;
    QTreeWidget *m_students;
    QLabel *m_studentCount;
    QLabel *m_takingPartCount;
    QLabel *m_exemptCount;
    QPushButton *m_untickAllButton;
    QPushButton *m_tickAllButton;
    QPushButton *m_closeButton;
    QPushButton *m_saveButton;
};

} // namespace korvel::distribution
