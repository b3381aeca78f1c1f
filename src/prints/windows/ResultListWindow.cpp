/*
 * Previews the exam result list of one class. Each show refills the class list and the shared
 * header fields; a click on the button then reads them, builds the report from the class's
 * students and hands it to deliver(). The same m_report is refilled for every print.
 */
#include "prints/windows/ResultListWindow.h"

#include "prints/ResultList.h"
#include "prints/windows/PrintControls.h"
#include "registry/ClassNames.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::prints {

ResultListWindow::ResultListWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Sınav Sonuç Listesi"_s, parent)
    , m_className(ui::fixedList(resultListNames::className, {}))
    , m_printButton(ui::button(resultListNames::printButton, u"Yazdır"_s))
{
    setKeyboardTargets(m_printButton, nullptr);
    m_header.schoolYear = HeaderControls::makeSchoolYear();
    m_header.schoolName = HeaderControls::makeSchoolName();
    m_header.term = HeaderControls::makeTerm();

    auto *form = new QFormLayout;
    form->addRow(u"Sene"_s, m_header.schoolYear);
    form->addRow(u"Okul Adı"_s, m_header.schoolName);
    form->addRow(u"Dönem"_s, m_header.term);
    form->addRow(u"Sınıf"_s, m_className);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_printButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(460, 0);

    onClick(m_printButton, &ResultListWindow::printResultList);
}

void ResultListWindow::refreshOnShow()
{
    // Emptied first because this runs on every show. The first class added to the empty list
    // becomes the current one, so a class is already chosen when the window opens.
    m_className->clear();
    m_className->addItems(registry::allClassNames(store()));
    m_header.fill(services());
}

void ResultListWindow::printResultList()
{
    // Read once, so the students, the header and the logged title all name the same class.
    const QString className = m_className->currentText();
    buildResultList(m_report, services().programFolder, resultListStudents(store(), className),
        {m_header.schoolYear->currentText(), m_header.schoolName->text(), m_header.term->currentText(), className});
    deliver(m_report, services(), Output::Preview,
        {PrintKind::ResultList, {}, {}, {}, u"Sınav Sonuç Listesi - "_s + className, {}});
}

} // namespace korvel::prints
