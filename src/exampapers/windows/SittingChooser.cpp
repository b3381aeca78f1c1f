/*
 * Offers the exam calendar's sittings in a combo box and copies the chosen one's details into a
 * window's header controls. fill() must run before there is anything to choose; chosen() maps the
 * list's index to m_sittings, and fillHeader() builds on chosen().
 */
#include "exampapers/windows/SittingChooser.h"

#include "exampapers/SittingLessons.h"
#include "prints/windows/HeaderControls.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

SittingChooser::SittingChooser(QObject *parent)
    : QObject(parent)
    , m_list(ui::fixedList(sittingChooserNames::list, {}))
    , m_label(ui::labelFor(u"Oturum"_s, m_list))
{
    m_list->setToolTip(u"Sınav takviminden bir oturum seçilirse dersler, dönem, yazılı no ve tarih ondan alınır."_s);
    // activated comes only from the user's choice, so the index changes made by fill() do not emit
    // sittingChosen.
    connect(m_list, &QComboBox::activated, this, [this](int index) {
        if (index > 0)
            emit sittingChosen();
    });
}

void SittingChooser::fill(store::Store &store)
{
    const QString kept = m_list->currentText();
    m_sittings = examweek::loadSittings(store);
    m_list->clear();
    m_list->addItem(QString());
    for (const examweek::Sitting &sitting : m_sittings)
        m_list->addItem(sitting.distributionName());
    // findText gives -1 when the kept sitting is gone, which max turns into 0, the blank entry.
    m_list->setCurrentIndex(std::max(0, m_list->findText(kept)));
}

const examweek::Sitting *SittingChooser::chosen() const
{
    // The blank entry shifts the list by one: list index 2 is m_sittings[1], and index 0 becomes
    // -1 and gives null. The pointer leads into m_sittings, so it holds only until the next
    // fill().
    const int index = m_list->currentIndex() - 1;
    return index >= 0 && index < m_sittings.size() ? &m_sittings[index] : nullptr;
}

QString SittingChooser::fillHeader(const prints::HeaderControls &header) const
{
    const examweek::Sitting *sitting = chosen();
    if (!sitting || sitting->exams.isEmpty())
        return {};
    const examweek::Exam &exam = sitting->exams.first().exam;
    // A null control is skipped, and an empty text leaves the control as it is.
    if (header.term && !termItemOf(exam).isEmpty())
        header.term->setCurrentText(termItemOf(exam));
    if (header.exam && !examItemOf(exam).isEmpty())
        header.exam->setCurrentText(examItemOf(exam));
    if (header.examDate && sitting->day.isValid())
        header.examDate->setDate(sitting->day);
    return sittingListProblems(*sitting);
}

void chooseOrAdd(QComboBox *list, const QString &text)
{
    if (text.isEmpty())
        return;
    if (list->findText(text) < 0)
        list->addItem(text);
    list->setCurrentIndex(list->findText(text));
}

} // namespace korvel::exampapers
