/*
 * Lets the user enter one exam through five input controls, add it to the store and delete
 * selected exams from a list of the stored ones. The list is not edited in place: saving and
 * deleting write to the store, then sinavlar_ekle reads the exams back and rebuilds the rows, as
 * it does for FormShow. A row holds its exam purely as text, and deletion rebuilds the Exam from
 * that text.
 */
#include "registry/windows/ExamCalendarWindow.h"

#include "registry/ExamCalendar.h"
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

namespace korvel::registry {

namespace {

// Order of the list's columns. The header labels, the texts given to each QTreeWidgetItem and the
// Exam rebuilt in secimi_silClick follow the same order, so a column moved here has to move there
// too.
enum Column { Subject, Date, Hour, Term, Number };

QDateEdit *datePicker(const QString &objectName)
{
    // The picker starts on this fixed date, not on today's, until the user picks another one.
    auto *picker = new QDateEdit(QDate(2013, 10, 23));
    picker->setObjectName(objectName);
    picker->setCalendarPopup(true);
    return picker;
}

} // namespace

ExamCalendarWindow::ExamCalendarWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Sınav Takvimi Oluştur"_s, parent)
    , m_dersinAdi(ui::editableList(u"dersin_adi"_s, subjectItems()))
    , m_sinavTarihi(datePicker(u"sinav_tarihi"_s))
    , m_sinavSaati(ui::editableList(u"sinav_saati"_s, lessonHourItems()))
    , m_donem(ui::editableList(u"donem"_s, termItems()))
    , m_sinavNo(ui::editableList(u"sinav_no"_s, examNumberItems()))
    , m_kaydet(ui::button(u"kaydet"_s, u"Kaydet"_s))
    , m_sinavlar(new QTreeWidget)
    , m_secimiSil(ui::button(u"secimi_sil"_s, u"Seçili Olanı Sil"_s))
    , m_hepsiniSil(ui::button(u"hepsini_sil"_s, u"Hepsini Sil"_s))
{
    auto *inputs = new QGridLayout;
    const QList<std::pair<QString, QWidget *>> fields
        = {{u"Dersin Adı"_s, m_dersinAdi}, {u"Sınav Tarihi"_s, m_sinavTarihi}, {u"Sınav Saati"_s, m_sinavSaati},
            {u"Dönem"_s, m_donem}, {u"Sınav No"_s, m_sinavNo}};
    for (int column = 0; column < fields.size(); ++column) {
        auto *label = new QLabel(fields[column].first);
        label->setBuddy(fields[column].second);
        inputs->addWidget(label, 0, column);
        inputs->addWidget(fields[column].second, 1, column);
    }
    // The five fields take columns 0 to 4, so the button lands in column 5, in row 1 beside the
    // boxes rather than the labels.
    inputs->addWidget(m_kaydet, 1, int(fields.size()));

    m_sinavlar->setObjectName(u"sinavlar"_s);
    m_sinavlar->setAccessibleName(u"Sınavlar"_s);
    QFont listFont(u"Tahoma"_s);
    listFont.setPixelSize(13);
    m_sinavlar->setFont(listFont);
    m_sinavlar->setHeaderLabels({u"Dersin Adı"_s, u"S. Tarih"_s, u"S. Saati"_s, u"Dönem"_s, u"Sınav No"_s});
    m_sinavlar->setRootIsDecorated(false);
    m_sinavlar->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_sinavlar->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sinavlar->header()->setSectionResizeMode(Subject, QHeaderView::Stretch);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(m_sinavlar, 1);
    layout->addWidget(m_secimiSil);
    layout->addWidget(m_hepsiniSil);
    resize(760, 480);

    onClick(m_kaydet, &ExamCalendarWindow::kaydetClick);
    onClick(m_secimiSil, &ExamCalendarWindow::secimi_silClick);
}

void ExamCalendarWindow::FormShow()
{
    sinavlar_ekle();
}

void ExamCalendarWindow::sinavlar_ekle()
{
    // Clearing deletes the old items and the selection with them. Each new item belongs to the
    // tree it is given as parent.
    m_sinavlar->clear();
    for (const Exam &exam : allExams(store()))
        new QTreeWidgetItem(m_sinavlar, {exam.dersinAdi, exam.sinavTarihi, exam.sinavSaati, exam.donem, exam.sinavNo});
}

void ExamCalendarWindow::kaydetClick()
{
    addExam(store(),
        {m_dersinAdi->currentText(), examDate(m_sinavTarihi->date()), m_sinavSaati->currentText(),
            m_donem->currentText(), m_sinavNo->currentText()});
    sinavlar_ekle();
}

void ExamCalendarWindow::secimi_silClick()
{
    if (!ask(u"Sınavlar"_s, u"SINAV Silme İşlemine Devam Edilsin mi?"_s)) {
        message(u"İşlem İptal Edildi."_s);
        return;
    }
    // With no row selected this stays empty and deleteExams is still called. Two rows with the
    // same five texts give equal Exam values, as nothing else is kept per row.
    QList<Exam> chosen;
    for (int row = 0; row < m_sinavlar->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = m_sinavlar->topLevelItem(row);
        if (item->isSelected())
            chosen.append(
                {item->text(Subject), item->text(Date), item->text(Hour), item->text(Term), item->text(Number)});
    }
    deleteExams(store(), chosen);
    sinavlar_ekle();
}

} // namespace korvel::registry
