/*
 * Lists the arranged students and removes the arrangement of the chosen one after a question. Each
 * showing and each removal reads the entries afresh through listStudents, which fills m_entries
 * and the list in the same order. The removal relies on that: the position of the chosen line is
 * the index into m_entries, so the list must not be sorted or filtered apart from it.
 */
#include "registry/windows/ArrangedStudentsWindow.h"

#include "ui/Widgets.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::registry {

ArrangedStudentsWindow::ArrangedStudentsWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Özel Düzenlemeli Öğrenciler"_s, parent)
    , m_list(ui::columnList(
          arrangedStudentsNames::studentList, {u"Sınıf"_s, u"Okul No"_s, u"Adı Soyadı"_s, u"Özel Düzenleme"_s}))
    , m_removeButton(ui::button(arrangedStudentsNames::removeButton, u"Düzenlemeyi Kaldır"_s))
{
    m_list->setAccessibleName(u"Özel Düzenlemeli Öğrenciler"_s);
    m_list->header()->setStretchLastSection(true);
    m_list->setColumnWidth(0, 90);
    m_list->setColumnWidth(1, 80);
    m_list->setColumnWidth(2, 240);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(ui::rowOf({m_removeButton}));
    layout->addWidget(ui::statusBar());
    resize(820, 420);
    onClick(m_removeButton, &ArrangedStudentsWindow::removeChosenArrangement);
}

void ArrangedStudentsWindow::refreshOnShow()
{
    listStudents();
}

void ArrangedStudentsWindow::listStudents()
{
    // The entries are read before the list is cleared, so if the query throws, the old lines and
    // the old m_entries still match.
    m_entries = arrangedStudents(store());
    m_list->clear();
    for (const ArrangedStudentEntry &entry : std::as_const(m_entries)) {
        const QString name = entry.name.isEmpty() ? u"(öğrenci kaydı yok)"_s : entry.name;
        m_list->addTopLevelItem(new QTreeWidgetItem(
            QStringList{entry.className, QString::number(entry.studentNumber), name, entry.description}));
    }
}

void ArrangedStudentsWindow::removeChosenArrangement()
{
    // With no current item the index is -1, which the test below catches.
    const int chosen = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (chosen < 0 || chosen >= m_entries.size())
        return message(u"Önce listeden bir öğrenci seçin"_s);
    // A reference into m_entries, which listStudents replaces; it must not be used after that
    // call.
    const ArrangedStudentEntry &entry = m_entries[chosen];
    if (!ask(ui::Title(u"Özel Düzenleme"_s),
            u"%1 numaralı öğrencinin özel düzenlemesi kaldırılsın mı?"_s.arg(entry.studentNumber))) {
        message(u"İşlem İptal Edildi."_s);
        return;
    }
    removeArrangement(store(), entry.studentNumber);
    // The whole list is read again because the removal also deletes pairs that other students
    // stored, which can change their lines or drop them.
    listStudents();
}

} // namespace korvel::registry
