/*
 * Collects the texts, colours, sizes and picture paths for a class poster and builds it on
 * request. The constructor groups each heading's text, colour and size controls in a HeadingRow,
 * which addHeadingRow() lays out and headingText() reads back. buildPoster() takes the class from
 * its box, gathers the rest through design() and previews the report. The controls themselves hold
 * the settings, so a change counts from the next build.
 */
#include "prints/windows/PictureListWindow.h"

#include "prints/windows/ColourList.h"
#include "prints/windows/PrintControls.h"
#include "registry/ClassNames.h"
#include "ui/Dialogs.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

const QString title = u"Resimli Öğrenci Listesi"_s;

QComboBox *sizeList(const QString &objectName, const QString &boxName)
{
    QComboBox *list = ui::editableList(objectName, posterFontSizeItems());
    // Looks the size up by its text instead of a fixed position. If the items had no "20",
    // findText() would give -1 and no item would be selected.
    list->setCurrentIndex(list->findText(u"20"_s));
    list->setAccessibleName(boxName);
    return list;
}

QComboBox *colourChooser(const QString &objectName, const QString &label)
{
    QComboBox *list = colourList(objectName);
    // The visible heading "Renk" stands over a whole column, so each box needs its own name for
    // screen readers: "Sınıf" becomes "Sınıf Rengi".
    list->setAccessibleName(label + u" Rengi"_s);
    return list;
}

QLineEdit *pathBox(const QString &objectName)
{
    QLineEdit *box = ui::textBox(objectName);
    // The path can be changed only through its choose button. The photo folder box is an ordinary
    // text box, so a folder can also be typed there.
    box->setReadOnly(true);
    return box;
}

} // namespace

// The heading rows copy the pointers of the school name, year and class boxes. Members are
// initialised in the order the class declares them, so those boxes must stay declared before the
// rows.
PictureListWindow::PictureListWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, title, parent)
    , m_schoolName(ui::textBox(pictureListNames::schoolName))
    , m_schoolYear(ui::textBox(u"ogretim_yil"_s))
    , m_className(ui::editableList(pictureListNames::className, {}))
    , m_schoolNameRow{m_schoolName, colourChooser(pictureListNames::schoolNameColour, u"Okul Adı"_s),
          sizeList(pictureListNames::schoolNameSize, schoolNameSizeBox)}
    , m_schoolYearRow{m_schoolYear, colourChooser(u"ogretim_yil_renk"_s, u"Eğitim - Öğretim Yılı"_s),
          sizeList(pictureListNames::schoolYearSize, schoolYearSizeBox)}
    , m_classRow{m_className, colourChooser(pictureListNames::classColour, u"Sınıf"_s),
          sizeList(pictureListNames::classSize, titleSizeBox)}
    , m_order(ui::editableList(pictureListNames::order, {u"Oturma Planı"_s, u"Okul Numarası"_s}))
    , m_logo(pathBox(pictureListNames::logo))
    , m_chooseLogoButton(ui::button(pictureListNames::chooseLogoButton, u"Seç"_s))
    , m_background(pathBox(u"arka_plan"_s))
    , m_chooseBackgroundButton(ui::button(u"Button2"_s, u"Seç"_s))
    , m_photoFolder(ui::textBox(pictureListNames::photoFolder))
    , m_choosePhotoFolderButton(ui::button(pictureListNames::choosePhotoFolderButton, u"Seç"_s))
    , m_buildButton(ui::button(u"Oluştur"_s, u"Oluştur"_s))
{
    setKeyboardTargets(m_buildButton, m_schoolName);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(u"Renk"_s), 0, 2);
    grid->addWidget(new QLabel(u"Boyut"_s), 0, 3);
    addHeadingRow(grid, 1, u"Okul Adı"_s, schoolNameSizeBox, m_schoolNameRow);
    addHeadingRow(grid, 2, u"Eğitim - Öğretim Yılı"_s, schoolYearSizeBox, m_schoolYearRow);
    addHeadingRow(grid, 3, u"Sınıf Seç"_s, titleSizeBox, m_classRow);
    grid->addWidget(ui::labelFor(u"Sıralama Ölçütü"_s, m_order), 4, 0);
    grid->addWidget(m_order, 4, 1);
    // Ties each path box to its label and button, so the loop below can lay out the three rows
    // alike.
    const struct
    {
        QString label;
        QLineEdit *path;
        QPushButton *choose;
    } files[] = {{u"Okul Logosu"_s, m_logo, m_chooseLogoButton},
        {u"Arka Plan Resmi"_s, m_background, m_chooseBackgroundButton},
        {u"Öğrenci Resimleri Konumu"_s, m_photoFolder, m_choosePhotoFolderButton}};
    // Rows 0 to 4 hold the column titles, the three headings and the order box, so the files take
    // rows 5, 6 and 7.
    int row = 5;
    for (const auto &f : files) {
        grid->addWidget(ui::labelFor(f.label, f.path), row, 0);
        // Spans the text and colour columns, which puts the choose button in column 3 under the
        // size boxes.
        grid->addWidget(f.path, row, 1, 1, 2);
        grid->addWidget(f.choose, row, 3);
        // The three buttons all show "Seç"; this name tells them apart, for example "Okul Logosu
        // Seç".
        f.choose->setAccessibleName(f.label + u" Seç"_s);
        ++row;
    }
    // Gives spare width to the text column when the window is widened.
    grid->setColumnStretch(1, 1);
    m_order->setCurrentIndex(0);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_buildButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(ui::statusBar());
    resize(620, 0);

    onClick(m_buildButton, &PictureListWindow::buildPoster);
    onClick(m_chooseLogoButton, &PictureListWindow::chooseLogo);
    onClick(m_chooseBackgroundButton, &PictureListWindow::chooseBackground);
    onClick(m_choosePhotoFolderButton, &PictureListWindow::choosePhotoFolder);
}

// Fills columns 0 to 3 of one row. The size box's name serves as its tooltip here and was already
// set as its accessible name by sizeList().
void PictureListWindow::addHeadingRow(
    QGridLayout *grid, int row, const QString &label, const QString &sizeBox, const HeadingRow &controls)
{
    grid->addWidget(ui::labelFor(label, controls.text), row, 0);
    grid->addWidget(controls.text, row, 1);
    grid->addWidget(controls.colour, row, 2);
    grid->addWidget(controls.size, row, 3);
    controls.size->setToolTip(sizeBox);
}

// Reloads the class names alone; texts, colours, sizes and paths survive from the last showing.
void PictureListWindow::refreshOnShow()
{
    m_className->clear();
    m_className->addItems(registry::allClassNames(store()));
    // Leaves no class selected, so buildPoster() refuses until one is picked or typed.
    m_className->setCurrentIndex(-1);
}

// The text is passed in because a row's text control may be a line edit or a combo box, and
// HeadingRow keeps it as a plain QWidget.
PosterText PictureListWindow::headingText(const QString &text, const HeadingRow &controls) const
{
    return {text, controls.size->currentText(), chosenColour(controls.colour)};
}

// Takes a snapshot of the controls. The values are matched by position: three headings, then logo,
// background and photo folder.
PictureListDesign PictureListWindow::design() const
{
    return {headingText(m_schoolName->text(), m_schoolNameRow), headingText(m_schoolYear->text(), m_schoolYearRow),
        headingText(m_className->currentText(), m_classRow), m_logo->text(), m_background->text(),
        m_photoFolder->text()};
}

void PictureListWindow::buildPoster()
{
    const QString className = m_className->currentText();
    // The class box is editable, so it can hold just spaces. Trimming serves this test only; the
    // students are looked up with the text as typed.
    if (className.trimmed().isEmpty()) {
        message(u"Sınıf Seçilmemiş"_s);
        return;
    }
    const PictureListNotes notes = buildPictureList(m_report, pictureListStudents(store(), className), design());
    // The notes don't stop the poster: the user reads them first and the preview still follows.
    if (const QString notice = notes.message(); !notice.isEmpty())
        message(ui::Title(title), notice);
    deliver(
        m_report, services(), Output::Preview, {PrintKind::PictureList, {}, {}, {}, title + u" - "_s + className, {}});
}

void PictureListWindow::chooseLogo()
{
    // An empty path means nothing was picked, and the earlier logo stays.
    if (const QString path = dialogs().openPicture(this, u"Okul Logosu"_s); !path.isEmpty())
        m_logo->setText(path);
}

void PictureListWindow::chooseBackground()
{
    if (const QString path = dialogs().openPicture(this, u"Arka Plan Resmi"_s); !path.isEmpty())
        m_background->setText(path);
}

void PictureListWindow::choosePhotoFolder()
{
    // The folder follows the same rule: an empty answer keeps the present text, typed or chosen.
    if (const QString folder = dialogs().chooseFolder(this, u"Bir Klasör Seç"_s); !folder.isEmpty())
        m_photoFolder->setText(folder);
}

} // namespace korvel::prints
