#pragma once

#include "registry/StudentArrangements.h"
#include "ui/TaskWindow.h"

class QPushButton;
class QTreeWidget;

namespace korvel::registry::arrangedStudentsNames {

inline const QString studentList = QStringLiteral("duzenlemeli_ogrenciler");
inline const QString removeButton = QStringLiteral("duzenleme_kaldir");

} // namespace korvel::registry::arrangedStudentsNames

namespace korvel::registry {

// "Özel Düzenlemeli Öğrenciler": every student with a special arrangement
// in one list, and the removal of a student's arrangement.
class ArrangedStudentsWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit ArrangedStudentsWindow(ui::Services &services, QWidget *parent = nullptr);

    void removeChosenArrangement();

protected:
    void refreshOnShow() override;

private:
    void listStudents();

    QTreeWidget *m_list;
    QPushButton *m_removeButton;
    QList<ArrangedStudentEntry> m_entries;
};

} // namespace korvel::registry
