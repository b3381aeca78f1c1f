/*
 * Tests the window that builds a class poster from student records, a photo folder, an optional
 * logo and the chosen sizes and colours. Each test opens the window, sets its boxes, creates the
 * poster and looks at the preview and dialog recorders. Two kinds of bad input are told apart: an
 * unreadable logo brings a message and the poster is shown anyway, while a missing class or a size
 * that is no number stops it. Chooser answers are queued before the button that asks for them.
 */
#include "WindowFixture.h"
#include "prints/PictureList.h"
#include "prints/windows/PictureListWindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
namespace pictureListNames = korvel::prints::pictureListNames;
using korvel::prints::PictureListWindow;

namespace {

class PictureListWindowTest : public korvel::testing::WindowFixture
{
protected:
    // One student in each of two classes, so the class box has two entries and a poster can be
    // told by its single name.
    PictureListWindowTest()
    {
        db.addStudent(u"9/B"_s, 2, u"AYŞE"_s, u"KAYA"_s);
        db.addStudent(u"9/A"_s, 1, u"CAN"_s, u"EREN"_s);
    }

    void click(PictureListWindow &window, const QString &name) { control<QAbstractButton>(&window, name)->click(); }
};

TEST_F(PictureListWindowTest, StartsWithItsListsAndDefaults)
{
    PictureListWindow window(services);
    window.show();
    auto *classes = control<QComboBox>(&window, pictureListNames::className);
    EXPECT_EQ(classes->count(), 2);
    // No class is preselected, which makes the check for a missing class reachable by simply
    // creating the poster.
    EXPECT_EQ(classes->currentIndex(), -1);
    for (const QString &size :
        {pictureListNames::schoolNameSize, pictureListNames::schoolYearSize, pictureListNames::classSize}) {
        auto *list = control<QComboBox>(&window, size);
        EXPECT_EQ(list->count(), 26) << size.toStdString();
        EXPECT_EQ(list->currentText(), u"20"_s) << size.toStdString();
    }
    EXPECT_EQ(control<QComboBox>(&window, pictureListNames::schoolNameColour)->currentText(), u"Siyah"_s);
    EXPECT_EQ(control<QComboBox>(&window, pictureListNames::order)->currentText(), u"Oturma Planı"_s);
    EXPECT_TRUE(control<QLineEdit>(&window, pictureListNames::logo)->isReadOnly());
}

TEST_F(PictureListWindowTest, NoClassChosenShowsNothing)
{
    PictureListWindow window(services);
    window.show();
    click(window, u"Oluştur"_s);
    EXPECT_EQ(dialogs.messages(), QStringList{u"Sınıf Seçilmemiş"_s});
    EXPECT_EQ(preview.shownCount(), 0);
}

TEST_F(PictureListWindowTest, BuildsThePosterFromTheChosenFilesAndColours)
{
    QTemporaryDir photos;
    // The folder is real but holds no photos, so the test also shows that a student without a
    // picture still gets a place on the poster.
    dialogs.answerChooser(photos.path());
    PictureListWindow window(services);
    window.show();
    click(window, pictureListNames::choosePhotoFolderButton);
    EXPECT_EQ(dialogs.shown().last().title, u"Bir Klasör Seç"_s);
    EXPECT_EQ(control<QLineEdit>(&window, pictureListNames::photoFolder)->text(), photos.path());
    choose(&window, pictureListNames::className, u"9/B"_s);
    choose(&window, pictureListNames::classColour, u"Kırmızı"_s);
    click(window, u"Oluştur"_s);
    ASSERT_EQ(preview.shownCount(), 1);
    const auto *title = preview.last().pages[0].findText(u"9/B SINIFI ÖĞRENCİ LİSTESİ"_s);
    // Asserted, not expected: the next line reads the style through this pointer.
    ASSERT_NE(title, nullptr);
    // Kırmızı is a darker red than Qt::red, whose red part is 255. The test fixes the exact shade
    // that the colour's name stands for.
    EXPECT_EQ(title->style.color, QColor(220, 0, 0));
    // The school number comes before the name in the caption: 2, then AYŞE KAYA.
    EXPECT_NE(preview.last().pages[0].findText(u"2 AYŞE KAYA"_s), nullptr);
}

TEST_F(PictureListWindowTest, AnUnreadableLogoGetsOneMessageAndThePosterIsStillShown)
{
    QTemporaryDir folder;
    const QString logo = QDir(folder.path()).filePath(u"logo.jpg"_s);
    QFile file(logo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and can be opened but holds no image data, so it is the decoding that fails,
    // not the path.
    file.write("bozuk");
    // Closing flushes the bytes to disk before the window reads the same file.
    file.close();
    dialogs.answerChooser(logo);
    PictureListWindow window(services);
    window.show();
    click(window, pictureListNames::chooseLogoButton);
    choose(&window, pictureListNames::className, u"9/A"_s);
    click(window, u"Oluştur"_s);
    // A single message that names the file, even if the logo is needed more than once while
    // building.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains(u"logo.jpg"_s));
    EXPECT_EQ(preview.shownCount(), 1);
}

TEST_F(PictureListWindowTest, ASizeThatIsNoWholeNumberIsNamedInTurkish)
{
    PictureListWindow window(services);
    window.show();
    control<QLineEdit>(&window, pictureListNames::schoolName)->setText(u"ATATÜRK LİSESİ"_s);
    // The size box takes typed text besides its listed numbers, so a word can reach the builder
    // and has to be caught there.
    control<QComboBox>(&window, pictureListNames::schoolNameSize)->setEditText(u"büyük"_s);
    choose(&window, pictureListNames::className, u"9/A"_s);
    click(window, u"Oluştur"_s);
    ASSERT_EQ(dialogs.errors().size(), 1);
    // The error must name the box in the words the user sees, since three boxes take a size and a
    // bare conversion error would not say which one is wrong.
    EXPECT_TRUE(dialogs.errors()[0].contains(korvel::prints::schoolNameSizeBox)) << dialogs.errors()[0].toStdString();
    EXPECT_EQ(preview.shownCount(), 0);
}

} // namespace
