#include "WindowFixture.h"
#include "distribution/windows/DistributionWizard.h"
#include "distribution/windows/ExemptPickerWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <functional>

using namespace Qt::StringLiterals;
using korvel::distribution::DistributionWizard;
using korvel::distribution::ExemptPickerWindow;

namespace {

// The wizard with its picker shown in place, not modally: the test plays the
// user while it is open, then the wizard goes on as after a modal close.
class ScriptedWizard final : public DistributionWizard
{
public:
    using DistributionWizard::DistributionWizard;
    std::function<void(ExemptPickerWindow &)> user;

protected:
    void openPicker(ExemptPickerWindow &picker) override
    {
        picker.show();
        user(picker);
        EXPECT_FALSE(picker.isVisible()) << "the script leaves the picker open";
    }
};

class PickerWindowTest : public korvel::testing::WindowFixture
{
protected:
    PickerWindowTest()
    {
        for (int i = 1; i <= 30; ++i)
            db.addStudent(u"9/A"_s, 100 + i);
        for (int i = 1; i <= 28; ++i)
            db.addStudent(u"9/B"_s, 200 + i);
        wizard.show();
        control<QRadioButton>(&wizard, u"ogrenci_sec"_s)->click();
    }

    static QString text(ExemptPickerWindow &picker, const QString &name)
    {
        return picker.findChild<QLabel *>(name)->text();
    }
    static void click(QWidget &window, const QString &name) { window.findChild<QAbstractButton *>(name)->click(); }
    static void untick(ExemptPickerWindow &picker, QList<int> rows)
    {
        auto *list = picker.findChild<QTreeWidget *>(u"sinif_listesi"_s);
        for (int row : rows)
            list->topLevelItem(row)->setCheckState(0, Qt::Unchecked);
    }
    QStringList chosen()
    {
        QStringList out;
        auto *tree = control<QTreeWidget>(&wizard, u"dagitilacak_sinif_listesi"_s);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            out << tree->topLevelItem(i)->text(1) + u' ' + tree->topLevelItem(i)->text(3);
        return out;
    }

    ScriptedWizard wizard{services};
};

TEST_F(PickerWindowTest, TheUntickedStudentsAreExemptAndTheWizardCountsWithoutThem)
{
    wizard.user = [](ExemptPickerWindow &picker) {
        auto *list = picker.findChild<QTreeWidget *>(u"sinif_listesi"_s);
        ASSERT_EQ(list->topLevelItemCount(), 58);
        EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Checked);
        EXPECT_EQ(list->topLevelItem(0)->text(0), u"9/A"_s);
        EXPECT_EQ(list->topLevelItem(0)->text(1), u"101"_s);
        EXPECT_EQ(list->topLevelItem(0)->text(2), u"AD SOYAD"_s);
        EXPECT_EQ(text(picker, u"toplam"_s), u"58"_s);
        EXPECT_EQ(text(picker, u"secili"_s), u"58"_s);
        EXPECT_EQ(text(picker, u"muaf"_s), u"0"_s);

        untick(picker, {0, 1, 40});
        EXPECT_EQ(text(picker, u"secili"_s), u"58"_s); // ticking alone changes no count
        click(picker, u"Button2"_s);
        click(picker, u"Button2"_s);
        EXPECT_EQ(text(picker, u"secili"_s), u"55"_s);
        EXPECT_EQ(text(picker, u"muaf"_s), u"3"_s);
        click(picker, u"Button1"_s);
        EXPECT_EQ(list->topLevelItemCount(), 0);
    };
    click(wizard, u"hepsini_ekle"_s);
    EXPECT_EQ(chosen(), (QStringList{u"A 28"_s, u"B 27"_s}));
    EXPECT_EQ(control<QLabel>(&wizard, u"muaf"_s)->text(), u"3"_s);
}

TEST_F(PickerWindowTest, ClosingWithoutSavingKeepsEarlierExemptionsWhileSavingClearsThem)
{
    db.store().exec(u"update ogrenciler set muaf = true where ogr_no = 105"_s);
    wizard.user = [](ExemptPickerWindow &picker) {
        EXPECT_EQ(picker.findChild<QTreeWidget *>(u"sinif_listesi"_s)->topLevelItem(4)->checkState(0), Qt::Checked);
        click(picker, u"ileri"_s);
        click(picker, u"Button1"_s);
    };
    control<QTreeWidget>(&wizard, u"sinif_listesi"_s)->topLevelItem(0)->setSelected(true);
    click(wizard, u"ekle"_s);
    EXPECT_EQ(chosen(), QStringList{u"A 29"_s});

    click(wizard, u"hepsini_cikart"_s);
    wizard.user = [](ExemptPickerWindow &picker) {
        click(picker, u"ileri"_s);
        click(picker, u"hepsini_seç"_s);
        click(picker, u"Button2"_s);
        click(picker, u"Button1"_s);
    };
    click(wizard, u"hepsini_ekle"_s);
    EXPECT_EQ(chosen(), (QStringList{u"B 28"_s, u"A 30"_s}));
}

} // namespace
