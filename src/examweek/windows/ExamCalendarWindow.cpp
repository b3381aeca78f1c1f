#include "examweek/windows/ExamCalendarWindow.h"

#include "examweek/ExamCalendar.h"
#include "registry/windows/RecordControls.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::examweek {

namespace {

enum Column { Subject, Date, Hour, Term, Number };

QDateEdit *datePicker(const QString &objectName)
{
    auto *picker = new QDateEdit(QDate(2013, 10, 23));
    picker->setObjectName(objectName);
    picker->setCalendarPopup(true);
    return picker;
}

} // namespace

ExamCalendarWindow::ExamCalendarWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Sınav Takvimi Oluştur"_s, parent)
    , m_subject(ui::editableList(examCalendarNames::subject, subjectItems()))
    , m_date(datePicker(examCalendarNames::date))
    , m_hour(ui::editableList(examCalendarNames::hour, lessonHourItems()))
    , m_term(ui::editableList(examCalendarNames::term, termItems()))
    , m_examNumber(ui::editableList(examCalendarNames::examNumber, examNumberItems()))
    , m_saveButton(ui::button(examCalendarNames::saveButton, u"Kaydet"_s))
    , m_examList(new QTreeWidget)
    , m_deleteChosenButton(ui::button(examCalendarNames::deleteChosenButton, u"Seçili Olanı Sil"_s))
    , m_deleteAllButton(ui::button(u"hepsini_sil"_s, u"Hepsini Sil"_s))
{
    setKeyboardTargets(m_saveButton, m_subject);
    m_date->setDate(services.today());
    auto *inputs = new QGridLayout;
    const QList<std::pair<QString, QWidget *>> fields = {{u"Dersin Adı"_s, m_subject}, {u"Sınav Tarihi"_s, m_date},
        {u"Sınav Saati"_s, m_hour}, {u"Dönem"_s, m_term}, {u"Sınav No"_s, m_examNumber}};
    for (int column = 0; column < fields.size(); ++column) {
        auto *label = new QLabel(fields[column].first);
        label->setBuddy(fields[column].second);
        inputs->addWidget(label, 0, column);
        inputs->addWidget(fields[column].second, 1, column);
    }
    inputs->addWidget(m_saveButton, 1, int(fields.size()));

    m_examList->setObjectName(examCalendarNames::examList);
    m_examList->setAccessibleName(u"Sınavlar"_s);
    QFont listFont(u"Tahoma"_s);
    listFont.setPixelSize(13);
    m_examList->setFont(listFont);
    m_examList->setHeaderLabels({u"Dersin Adı"_s, u"S. Tarih"_s, u"S. Saati"_s, u"Dönem"_s, u"Sınav No"_s});
    m_examList->setRootIsDecorated(false);
    m_examList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_examList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_examList->header()->setSectionResizeMode(Subject, QHeaderView::Stretch);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(m_examList, 1);
    layout->addWidget(m_deleteChosenButton);
    layout->addWidget(m_deleteAllButton);
    resize(760, 480);

    onClick(m_saveButton, &ExamCalendarWindow::saveExam);
    onClick(m_deleteChosenButton, &ExamCalendarWindow::deleteChosenExams);
}

void ExamCalendarWindow::refreshOnShow()
{
    refreshExamList();
}

void ExamCalendarWindow::refreshExamList()
{
    m_examList->clear();
    for (const Exam &exam : allExams(store()))
        new QTreeWidgetItem(m_examList, {exam.subject, exam.date, exam.hour, exam.term, exam.examNumber});
}

void ExamCalendarWindow::saveExam()
{
    addExam(store(),
        {m_subject->currentText(), registry::examDate(m_date->date()), m_hour->currentText(), m_term->currentText(),
            m_examNumber->currentText()});
    refreshExamList();
}

void ExamCalendarWindow::deleteChosenExams()
{
    if (!ask(ui::Title(u"Sınavlar"_s), u"SINAV Silme İşlemine Devam Edilsin mi?"_s)) {
        message(u"İşlem İptal Edildi."_s);
        return;
    }
    QList<Exam> chosen;
    for (int row = 0; row < m_examList->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = m_examList->topLevelItem(row);
        if (item->isSelected())
            chosen.append(
                {item->text(Subject), item->text(Date), item->text(Hour), item->text(Term), item->text(Number)});
    }
    deleteExams(store(), chosen);
    refreshExamList();
}

} // namespace korvel::examweek
