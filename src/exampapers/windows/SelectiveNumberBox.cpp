/*
 * Collects student numbers in a list, one at a time from the text box or all at once from an Excel
 * sheet, and hands them out through numbers(). The constructor ties Enter and the three buttons to
 * the methods through the ui guards. The list widget is itself the store: no copy is kept beside
 * it.
 */
#include "exampapers/windows/SelectiveNumberBox.h"

#include "exampapers/NumberList.h"
#include "exampapers/windows/SelectiveExamPapersNames.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/Widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

SelectiveNumberBox::SelectiveNumberBox(ui::Dialogs &dialogs, QWidget *parent)
    : QGroupBox(u"Öğrenci Numaraları"_s, parent)
    , m_dialogs(dialogs)
    , m_number(ui::numberBox(selectiveExamPapersNames::number))
    , m_addNumberButton(ui::button(selectiveExamPapersNames::addNumberButton, u"Ekle"_s))
    , m_sheetNumbersButton(ui::button(selectiveExamPapersNames::sheetNumbersButton, u"Ekle"_s))
    , m_numbers(new QListWidget)
    , m_removeNumberButton(ui::button(selectiveExamPapersNames::removeNumberButton, u"Sil"_s))
{
    m_sheetNumbersButton->setToolTip(u"Numaraları bir Excel dosyasından ekle"_s);
    m_numbers->setObjectName(selectiveExamPapersNames::numbers);
    m_numbers->setMaximumHeight(70);

    // The layout sits on this box, so each widget added to it becomes the box's child and is
    // deleted with it.
    auto *layout = new QGridLayout(this);
    layout->addWidget(ui::labelFor(u"Öğrenci No"_s, m_number), 0, 0);
    layout->addWidget(m_number, 0, 1);
    layout->addWidget(m_addNumberButton, 0, 2);
    layout->addWidget(ui::labelFor(u"Numara Listesi"_s, m_numbers), 1, 0);
    layout->addWidget(m_numbers, 1, 1, 2, 1);
    layout->addWidget(m_sheetNumbersButton, 1, 2);
    layout->addWidget(m_removeNumberButton, 2, 2);

    connect(m_number, &QLineEdit::returnPressed, this,
        [this] { ui::runGuarded(m_dialogs, window(), [this] { addNumber(); }); });
    ui::guardClicks(m_dialogs, m_addNumberButton, this, [this] { addNumber(); });
    ui::guardClicks(m_dialogs, m_sheetNumbersButton, this, [this] { addNumbersFromSheet(); });
    ui::guardClicks(m_dialogs, m_removeNumberButton, this, [this] { removeNumber(); });
}

QStringList SelectiveNumberBox::numbers() const
{
    QStringList out;
    for (int i = 0; i < m_numbers->count(); ++i)
        out.append(m_numbers->item(i)->text());
    return out;
}

void SelectiveNumberBox::addNumber()
{
    const QString number = m_number->text();
    // The match is on the whole text: "12" can be added while "123" is listed. A refused number
    // stays in the text box, as only an accepted one clears it.
    if (number.isEmpty() || !m_numbers->findItems(number, Qt::MatchExactly).isEmpty())
        return;
    m_numbers->addItem(number);
    m_number->clear();
}

void SelectiveNumberBox::addNumbersFromSheet()
{
    const QString path = m_dialogs.openFile(window(), u"Öğrenci Numaralarının Olduğu Excel Dosyası"_s, QString());
    // Without a path the list stays as it was; a chosen sheet replaces the whole list, typed
    // numbers included.
    if (path.isEmpty())
        return;
    m_numbers->clear();
    m_numbers->addItems(numbersFromSheet(path));
}

void SelectiveNumberBox::removeNumber()
{
    // The item's destructor takes it out of the list widget; with no current item this deletes a
    // null pointer, which does nothing.
    delete m_numbers->currentItem();
}

} // namespace korvel::exampapers
