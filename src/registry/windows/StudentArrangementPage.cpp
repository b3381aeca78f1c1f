/*
 * Builds and runs the page on which a student's special seating needs are shown and saved.
 * Choosing a class fills the number list, choosing a number loads the stored arrangement into the
 * controls, and saving collects the controls into a StudentArrangement that is checked before it
 * is written. m_arrangedListed joins these steps: its entry at the number list's current index is
 * the student meant.
 */
#include "registry/windows/StudentRecordsWindow.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::registry {

QWidget *StudentRecordsWindow::arrangementPage()
{
    auto *choice = new QFormLayout;
    choice->addRow(u"Sınıf Seç:"_s, m_arrangedClass);
    choice->addRow(u"Okul NO:"_s, m_arrangedNumber);

    auto *needs = new QFormLayout;
    needs->addRow(u"Oturacağı Salon:"_s, m_arrangedHall);
    needs->addRow(QString(), m_groundFloor);
    needs->addRow(QString(), m_frontRow);
    needs->addRow(QString(), m_nearDoor);
    needs->addRow(QString(), m_ownHall);
    needs->addRow(u"Yanında Oturmasın (Okul NO):"_s, m_apartFrom);
    m_arrangedHall->setToolTip(u"Boş: salon seçilmedi"_s);
    m_groundFloor->setToolTip(u"Yalnız katı \"Zemin Kat\" olan salonlar"_s);
    m_nearDoor->setToolTip(u"Yalnız kapı tarafını kaydetmiş salonlar"_s);
    m_ownHall->setToolTip(u"Özel düzenlemeli öğrencilere ayrılmış bir salon"_s);
    m_apartFrom->setToolTip(u"Okul numaraları, virgülle ayrılmış"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_saveArrangementButton);
    buttons->addWidget(m_arrangedListButton);
    needs->addRow(QString(), buttons);

    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    row->addLayout(choice, 1);
    row->addSpacing(12);
    row->addLayout(needs, 1);
    return page;
}

void StudentRecordsWindow::listArrangedClassNumbers()
{
    {
        // Clearing the list and adding its first item both change the current index, which would
        // run showArrangement while the list is half built. The signals stay blocked for this
        // scope, and showArrangement is called once by hand after it.
        const QSignalBlocker quiet(m_arrangedNumber);
        m_arrangedNumber->clear();
        m_arrangedListed.clear();
        if (m_arrangedClass->currentIndex() >= 0)
            m_arrangedListed = classStudents(store(), m_arrangedClass->currentText());
        for (const ListedStudent &listed : std::as_const(m_arrangedListed))
            m_arrangedNumber->addItem(listed.text);
        m_arrangedNumber->setCurrentIndex(m_arrangedNumber->count() > 0 ? 0 : -1);
    }
    showArrangement();
}

void StudentRecordsWindow::showArrangement()
{
    const int chosen = m_arrangedNumber->currentIndex();
    // With no student chosen this default value is shown, which resets the controls instead of
    // leaving the previous student's needs in them.
    StudentArrangement arrangement;
    if (chosen >= 0 && chosen < m_arrangedListed.size())
        arrangement = storedArrangement(store(), m_arrangedListed[chosen].number);
    // A stored hall that is no longer among the listed places is added, so that showing and saving
    // the student again keeps it.
    if (!arrangement.hall.isEmpty() && m_arrangedHall->findText(arrangement.hall) < 0)
        m_arrangedHall->addItem(arrangement.hall);
    // Index 0 is the blank entry put first by refreshClassLists, so a student without a hall shows
    // as blank.
    m_arrangedHall->setCurrentIndex(std::max(0, m_arrangedHall->findText(arrangement.hall)));
    m_groundFloor->setChecked(arrangement.groundFloor);
    m_frontRow->setChecked(arrangement.frontRow);
    m_nearDoor->setChecked(arrangement.nearDoor);
    m_ownHall->setChecked(arrangement.ownHall);
    QStringList numbers;
    for (qint64 number : std::as_const(arrangement.apartFrom))
        numbers << QString::number(number);
    m_apartFrom->setText(numbers.join(u", "_s));
}

void StudentRecordsWindow::saveChosenArrangement()
{
    const int chosen = m_arrangedNumber->currentIndex();
    if (chosen < 0 || chosen >= m_arrangedListed.size())
        return message(u"Önce sınıfı ve öğrenciyi seçin"_s);
    StudentArrangement arrangement;
    arrangement.studentNumber = m_arrangedListed[chosen].number;
    arrangement.hall = m_arrangedHall->currentText();
    arrangement.groundFloor = m_groundFloor->isChecked();
    arrangement.frontRow = m_frontRow->isChecked();
    arrangement.nearDoor = m_nearDoor->isChecked();
    arrangement.ownHall = m_ownHall->isChecked();
    // Commas, semicolons and whitespace separate the numbers, in runs too: "12, 15;15 20" splits
    // into 12, 15, 15 and 20, and the check for duplicates below leaves 12, 15, 20. An empty box
    // gives an empty list.
    const QStringList typed = m_apartFrom->text().split(QRegularExpression(u"[,;\\s]+"_s), Qt::SkipEmptyParts);
    for (const QString &text : typed) {
        bool isNumber = false;
        const qint64 number = text.toLongLong(&isNumber);
        // One entry that is not a number, such as "12a", stops the whole save, and the message
        // quotes it.
        if (!isNumber) {
            m_apartFrom->setFocus();
            return message(u"\"Yanında Oturmasın\" kutusuna okul numaraları yazılmalı: %1"_s.arg(text));
        }
        if (!arrangement.apartFrom.contains(number))
            arrangement.apartFrom.append(number);
    }
    if (const std::optional<Refusal> refusal = refusalToSave(store(), arrangement)) {
        m_apartFrom->setFocus();
        return message(refusal->text);
    }
    saveArrangement(store(), arrangement);
    // Saving with no need set counts as removing the arrangement, so the message says that
    // instead.
    message(arrangement.isEmpty() ? u"Öğrencinin özel düzenlemesi kaldırıldı"_s : u"Özel Düzenleme Kaydedildi"_s);
}

} // namespace korvel::registry
