/*
 * Copies one question document into the folder of a chosen exam, once for each ticked class. The
 * chosen path goes through the source box to fileDocument(), which checks it, makes the exam's
 * folders and then copies class by class. Each successful copy becomes a row in the list at the
 * bottom, and failures are gathered into one message at the end. The term, exam and exam number
 * select the folder, while the class, page and group make up the file name.
 */
#include "prints/windows/QuestionFilingWindow.h"

#include "prints/QuestionDocuments.h"
#include "prints/QuestionFiling.h"
#include "prints/windows/CheckList.h"
#include "registry/ClassNames.h"
#include "ui/Dialogs.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

const QString title = u"Yazılı Kağıdı Eşleştir"_s;

// The page numbers "1" to "8", as text because the chosen item goes into the file name unchanged.
QStringList pageItems()
{
    QStringList out;
    for (int page = 1; page <= 8; ++page)
        out.append(QString::number(page));
    return out;
}

// "Yok" stands for no group. It is passed to filedDocumentName() as it is, like a letter, so a
// changed caption here must be matched there.
QStringList groupItems()
{
    return {u"Yok"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s};
}

} // namespace

QuestionFilingWindow::QuestionFilingWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, title, parent)
    , m_source(ui::textBox(u"dosya"_s))
    , m_chooseButton(ui::button(u"Button4"_s, u"Seç"_s))
    , m_classes(checkList(u"sinif"_s))
    , m_page(ui::fixedList(u"sayfa_yonu"_s, pageItems()))
    , m_group(ui::fixedList(u"grup"_s, groupItems()))
    , m_fileButton(ui::button(u"Button3"_s, u"Kaydet"_s))
    , m_filed(new QTreeWidget)
    , m_target(ui::textBox(u"kayit"_s))
    , m_note(new QPlainTextEdit)
{
    setKeyboardTargets(m_fileButton, m_source);
    m_header.term = HeaderControls::makeTerm();
    m_header.exam = HeaderControls::makeExam();
    m_header.examNumber = HeaderControls::makeExamNumber();
    // Holds the path of the latest copy, out of the user's sight. An explicitly hidden widget
    // stays hidden when its window is shown, so adding it to the layout below does not reveal it.
    m_target->hide();
    m_filed->setObjectName(u"liste"_s);
    // addFiledRow() fills the columns by position, so the order here and there must change
    // together.
    m_filed->setHeaderLabels({u"Sınıf"_s, u"Sayfa No"_s, u"Sınav No"_s, u"Dönem"_s, u"Dosya"_s, u"Grup"_s});
    m_filed->setRootIsDecorated(false);
    m_filed->setAccessibleName(u"Kaydedilen Belgeler"_s);
    m_note->setObjectName(u"Memo1"_s);
    m_note->setReadOnly(true);
    m_note->setPlainText(u"Eklenen belgelerde sadece bir sayfa olmalı, \neğer iki sayfalı belge eklemek istiyorsanız "
                         u"\nayrı ayrı belge yapıp ekleyiniz"_s);
    m_note->setStyleSheet(u"color: red;"_s);
    m_note->setAccessibleName(u"Açıklama"_s);
    // Room for four text lines and 12 pixels more: a line spacing of 16 gives 76. The two line
    // breaks in the note make at least three lines.
    m_note->setFixedHeight(m_note->fontMetrics().lineSpacing() * 4 + 12);

    auto *sourceRow = new QHBoxLayout;
    sourceRow->addWidget(m_source, 1);
    sourceRow->addWidget(m_chooseButton);

    auto *form = new QFormLayout;
    form->addRow(ui::labelFor(u"Yazılı Kağıdı"_s, m_source), sourceRow);
    form->addRow(u"Geçerli Olduğu Sınıflar"_s, m_classes);
    form->addRow(u"Sayfa No"_s, m_page);
    form->addRow(u"Sınav No"_s, m_header.examNumber);
    form->addRow(u"Dönem"_s, m_header.term);
    form->addRow(u"Yazılı No"_s, m_header.exam);
    form->addRow(u"Grup"_s, m_group);

    auto *noteBox = new QGroupBox(u"Açıklama"_s);
    auto *noteLayout = new QVBoxLayout(noteBox);
    noteLayout->addWidget(m_note);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_fileButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(noteBox);
    layout->addLayout(buttons);
    layout->addWidget(m_filed, 1);
    layout->addWidget(m_target);
    resize(620, 640);

    onClick(m_chooseButton, &QuestionFilingWindow::chooseDocument);
    onClick(m_fileButton, &QuestionFilingWindow::fileDocument);
}

void QuestionFilingWindow::refreshOnShow()
{
    fillCheckList(m_classes, registry::classNames(store()));
    // The list covers one visit only; clearing it leaves the filed documents on disk.
    m_filed->clear();
}

void QuestionFilingWindow::chooseDocument()
{
    const QString path =
        dialogs().openFile(this, u"Yazılı Kağıdı"_s, u"Word belgeleri (*.doc *.docx);;Bütün dosyalar (*)"_s);
    // An empty path means no file was chosen, and the earlier choice stays in the box.
    if (!path.isEmpty())
        m_source->setText(path);
}

void QuestionFilingWindow::fileDocument()
{
    const QString source = m_source->text();
    // An empty string means the source can be used. This check comes before the folders are made,
    // so a refused source leaves no new folders behind.
    if (const QString problem = sourceProblem(source); !problem.isEmpty()) {
        message(problem, title);
        return;
    }
    const QuestionTree tree(services().dataFolder);
    const ExamChoice exam{m_header.term->currentText(), m_header.exam->currentText(),
                          m_header.examNumber->currentText()};
    const std::array<QString, 3> levels = tree.examFolderLevels(exam);
    // The copies below go into the deepest of these levels, levels[2], so the folders must exist
    // first. If they cannot be made, nothing is copied.
    if (!makeExamFolders(tree.root(), levels)) {
        message(u"Klasor Oluşturulamadı!"_s, title);
        return;
    }
    // One failed copy does not stop the others. With three classes ticked and the second failing,
    // two rows are added and one message is shown.
    QStringList failures;
    for (const QString &className : tickedEntries(m_classes)) {
        // The source's own name and extension are not used. Filing again for the same exam, class,
        // page and group therefore leads to the same target path.
        const QString fileName = filedDocumentName(classCode(className), m_page->currentText(), m_group->currentText());
        const QString target = QDir(levels[2]).filePath(fileName);
        m_target->setText(target);
        const QString failure = copyDocument(source, target);
        if (failure.isEmpty())
            addFiledRow(className, fileName);
        else
            failures.append(failure);
    }
    if (!failures.isEmpty())
        message(failures.join(u'\n'), title);
}

void QuestionFilingWindow::addFiledRow(const QString &className, const QString &fileName)
{
    // Constructed with the tree as parent, the item appends itself to the tree, which then owns
    // and deletes it.
    new QTreeWidgetItem(m_filed, {className, m_page->currentText(), m_header.examNumber->currentText(),
                                  m_header.term->currentText(), fileName, m_group->currentText()});
}

} // namespace korvel::prints
