/*
 * Files copies of one chosen question document, one for each ticked class, in the folder of the
 * chosen term, exam and exam number. The order of the steps matters: the source is examined,
 * converted for a preview and a page count, and confirmed by the user if it has more than one
 * page. Only then are folders made and copies written, so a refusal before that point files
 * nothing. Each copy that succeeds adds a row to the list, and failures are gathered into one
 * message.
 */
#include "exampapers/windows/QuestionFilingWindow.h"

#include "documents/Converter.h"
#include "documents/DocumentProof.h"
#include "exampapers/QuestionDocuments.h"
#include "exampapers/QuestionFiling.h"
#include "exampapers/windows/PaperRunner.h"
#include "registry/ClassNames.h"
#include "ui/CheckList.h"
#include "ui/Dialogs.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

namespace {

const QString title = u"Yazılı Kağıdı Eşleştir"_s;
// Sizes the preview label and is also the width passed to proofOf(), so the picture and its frame
// change together.
constexpr int previewWidth = 150;
// Each line break follows a space, so fileDocument() can remove the breaks for its question and
// the words still stay apart.
const QString onePageNote
    = u"Eklenen belgelerde sadece bir sayfa olmalı, \neğer iki sayfalı belge eklemek istiyorsanız "
      u"\nayrı ayrı belge yapıp ekleyiniz"_s;

QStringList pageItems()
{
    QStringList out;
    for (int page = 1; page <= 8; ++page)
        out.append(QString::number(page));
    return out;
}

// The chosen text, "Yok" included, is passed as it stands to filedDocumentName(), so rewording an
// entry changes what the file name is made from.
QStringList groupItems()
{
    return {u"Yok"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s};
}

} // namespace

QuestionFilingWindow::QuestionFilingWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, title, parent)
    , m_source(ui::textBox(questionFilingNames::source))
    , m_chooseButton(ui::button(u"Button4"_s, u"Seç"_s))
    , m_classes(ui::checkList(questionFilingNames::classes))
    , m_page(ui::fixedList(questionFilingNames::page, pageItems()))
    , m_group(ui::fixedList(questionFilingNames::group, groupItems()))
    , m_fileButton(ui::button(questionFilingNames::fileButton, u"Kaydet"_s))
    , m_filed(new QTreeWidget)
    , m_target(ui::textBox(questionFilingNames::target))
    , m_note(new QPlainTextEdit)
    , m_preview(ui::label(questionFilingNames::preview, QString()))
    , m_pageCount(ui::label(questionFilingNames::pageCount, QString()))
{
    m_preview->setAccessibleName(u"İlk Sayfa"_s);
    // 150 * 1.42 is 213, so the label measures 152 by 215 pixels, the extra 2 leaving room for the
    // frame. The fixed size keeps the layout still when a picture arrives.
    m_preview->setFixedSize(previewWidth + 2, int(previewWidth * 1.42) + 2);
    m_preview->setFrameShape(QFrame::Box);
    m_preview->setAlignment(Qt::AlignCenter);
    m_pageCount->setWordWrap(true);
    setKeyboardTargets(m_fileButton, m_source);
    // Only these three controls of the header are made here, and the rest of this class reads no
    // others.
    m_header.term = prints::HeaderControls::makeTerm();
    m_header.exam = prints::HeaderControls::makeExam();
    m_header.examNumber = prints::HeaderControls::makeExamNumber();
    // Hidden from the user, but fileDocument() still writes the path of each copy into it.
    m_target->hide();
    m_filed->setObjectName(questionFilingNames::filed);
    m_filed->setHeaderLabels({u"Sınıf"_s, u"Sayfa No"_s, u"Sınav No"_s, u"Dönem"_s, u"Dosya"_s, u"Grup"_s});
    m_filed->setRootIsDecorated(false);
    m_filed->setAccessibleName(u"Kaydedilen Belgeler"_s);
    m_note->setObjectName(questionFilingNames::note);
    m_note->setReadOnly(true);
    m_note->setPlainText(onePageNote);
    m_note->setStyleSheet(u"color: red;"_s);
    m_note->setAccessibleName(u"Açıklama"_s);
    // Four text lines and a margin: a line spacing of 16 gives 16 * 4 + 12 = 76 pixels.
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

    auto *proofColumn = new QVBoxLayout;
    proofColumn->addWidget(m_preview);
    proofColumn->addWidget(m_pageCount);
    proofColumn->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addLayout(proofColumn);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(noteBox);
    layout->addLayout(buttons);
    layout->addWidget(m_filed, 1);
    layout->addWidget(m_target);
    resize(780, 640);

    onClick(m_chooseButton, &QuestionFilingWindow::chooseDocument);
    onClick(m_fileButton, &QuestionFilingWindow::fileDocument);
}

// Emptying the list limits it to the current visit. The source, page and group stay as they were
// left.
void QuestionFilingWindow::refreshOnShow()
{
    ui::fillCheckList(m_classes, registry::allClassNames(store()));
    m_filed->clear();
}

void QuestionFilingWindow::chooseDocument()
{
    const QString path
        = dialogs().openFile(this, u"Yazılı Kağıdı"_s, u"Word belgeleri (*.doc *.docx);;Bütün dosyalar (*)"_s);
    // An empty path means the dialog was cancelled, and the document chosen before is kept.
    if (!path.isEmpty())
        m_source->setText(path);
}

void QuestionFilingWindow::fileDocument()
{
    const QString source = m_source->text();
    if (const QString problem = sourceProblem(source); !problem.isEmpty()) {
        message(ui::Title(title), problem);
        return;
    }
    // Declared outside the block below because the same converter is needed again for adopt(),
    // once the copies are made.
    documents::Converter converter;
    documents::DocumentProof proof;
    {
        // The inner block ends before any message box opens, so the window is enabled again by the
        // time the user has to answer.
        const DisabledWhileRunning disabled(this);
        runOffThread([&] { proof = documents::proofOf(converter, source, previewWidth); });
    }
    // Set before the problem is tested, so that after a failed conversion the picture and page
    // count of an earlier document do not stay on view.
    m_preview->setPixmap(QPixmap::fromImage(proof.firstPage));
    m_pageCount->setText(proof.problem.isEmpty() ? u"%1 sayfa"_s.arg(proof.pageCount) : QString());
    if (!proof.problem.isEmpty()) {
        message(ui::Title(title), proof.problem + u"\nHiçbir belge kaydedilmedi."_s);
        return;
    }
    // A document of three pages brings up the question, one of a single page goes straight on.
    // Declining leaves before any folder is made.
    if (proof.pageCount > 1) {
        const QString text = u"%1\n%2.\n\nYine de kaydedilsin mi?"_s.arg(
            unprintedPagesNote(QFileInfo(source).fileName(), proof.pageCount), QString(onePageNote).remove(u'\n'));
        if (!dialogs().question(this, ui::Title(title), text)) {
            message(ui::Title(title), u"İşlem İptal Edildi."_s);
            return;
        }
    }
    const QuestionTree tree(services().dataFolder);
    const ExamChoice exam{
        m_header.term->currentText(), m_header.exam->currentText(), m_header.examNumber->currentText()};
    // The last of the three levels, levels[2], is the folder that receives the copies.
    const std::array<QString, 3> levels = tree.examFolderLevels(exam);
    if (!makeExamFolders(tree.root(), levels)) {
        message(ui::Title(title), u"Klasor Oluşturulamadı!"_s);
        return;
    }
    QStringList failures;
    // The classes are independent of each other: if the second of three copies fails, the first
    // and third are still filed and listed, and the message has one failure.
    for (const QString &className : ui::tickedEntries(m_classes)) {
        const QString fileName = filedDocumentName(classCode(className), m_page->currentText(), m_group->currentText());
        const QString target = QDir(levels[2]).filePath(fileName);
        m_target->setText(target);
        const QString failure = copyDocument(source, target);
        if (failure.isEmpty()) {
            // Reached only after a successful copy, so neither the converter nor the list is told
            // of a target that was not written.
            converter.adopt(source, target);
            addFiledRow(className, fileName);
        } else
            failures.append(failure);
    }
    if (!failures.isEmpty())
        message(ui::Title(title), failures.join(u'\n'));
}

// The values have to stand in the order of the header labels set in the constructor. The tree
// passed as parent owns the new item, so nothing here deletes it.
void QuestionFilingWindow::addFiledRow(const QString &className, const QString &fileName)
{
    new QTreeWidgetItem(m_filed,
        {className, m_page->currentText(), m_header.examNumber->currentText(), m_header.term->currentText(), fileName,
            m_group->currentText()});
}

} // namespace korvel::exampapers
