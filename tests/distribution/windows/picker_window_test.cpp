/*
 * Tests how the wizard and the picker for exempt students work together. The wizard opens the
 * picker while classes are being added, a script in user plays the person at the picker, and the
 * wizard then counts the students who take part. A script therefore has to be set before the add
 * button is clicked, and it has to close the picker itself.
 */
#include "WindowFixture.h"
#include "distribution/windows/DistributionWizard.h"
#include "distribution/windows/ExemptPickerWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <functional>

using namespace Qt::StringLiterals;
namespace distributionWizardNames = korvel::distribution::distributionWizardNames;
namespace exemptPickerNames = korvel::distribution::exemptPickerNames;
using korvel::distribution::DistributionWizard;
using korvel::distribution::ExemptPickerWindow;

namespace {

// The wizard with its picker shown in place, not modally: the test plays the
// user while it is open, then the wizard goes on as after a modal close.
class ScriptedWizard final : public DistributionWizard
{
public:
    using DistributionWizard::DistributionWizard;
    // Must be set before a click that opens the picker; calling an empty std::function throws.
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
    // 9/A gets numbers 101 to 130 and 9/B gets 201 to 228, so with both classes in the picker,
    // rows 0 to 29 are 9/A and rows 30 to 57 are 9/B.
    PickerWindowTest()
    {
        for (int i = 1; i <= 30; ++i)
            db.addStudent(u"9/A"_s, 100 + i);
        for (int i = 1; i <= 28; ++i)
            db.addStudent(u"9/B"_s, 200 + i);
        wizard.show();
        control<QRadioButton>(&wizard, distributionWizardNames::pickStudents)->click();
    }

    // Static, like click and untick, so that the scripts can use it from lambdas that capture
    // nothing.
    static QString text(ExemptPickerWindow &picker, const QString &name)
    {
        return picker.findChild<QLabel *>(name)->text();
    }
    static void click(QWidget &window, const QString &name) { window.findChild<QAbstractButton *>(name)->click(); }
    static void untick(ExemptPickerWindow &picker, QList<int> rows)
    {
        auto *list = picker.findChild<QTreeWidget *>(exemptPickerNames::students);
        for (int row : rows)
            list->topLevelItem(row)->setCheckState(0, Qt::Unchecked);
    }
    QStringList chosen()
    {
        QStringList out;
        auto *tree = control<QTreeWidget>(&wizard, distributionWizardNames::chosenClasses);
        // Column 1 is the branch and column 3 the number taking part, giving texts such as "A 28".
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            out << tree->topLevelItem(i)->text(1) + u' ' + tree->topLevelItem(i)->text(3);
        return out;
    }

    ScriptedWizard wizard{services};
};

TEST_F(PickerWindowTest, TheUntickedStudentsAreExemptAndTheWizardCountsWithoutThem)
{
    wizard.user = [](ExemptPickerWindow &picker) {
        auto *list = picker.findChild<QTreeWidget *>(exemptPickerNames::students);
        // A failure here leaves only the script, with the picker still open, so openPicker reports
        // a second failure.
        ASSERT_EQ(list->topLevelItemCount(), 58);
        EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Checked);
        EXPECT_EQ(list->topLevelItem(0)->text(0), u"9/A"_s);
        EXPECT_EQ(list->topLevelItem(0)->text(1), u"101"_s);
        EXPECT_EQ(list->topLevelItem(0)->text(2), u"AD SOYAD"_s);
        EXPECT_EQ(text(picker, exemptPickerNames::studentCount), u"58"_s);
        EXPECT_EQ(text(picker, exemptPickerNames::takingPartCount), u"58"_s);
        EXPECT_EQ(text(picker, exemptPickerNames::exemptCount), u"0"_s);

        // Rows 0 and 1 belong to 9/A and row 40 to 9/B, so the wizard should end with 30 - 2 = 28
        // and 28 - 1 = 27.
        untick(picker, {0, 1, 40});
        EXPECT_EQ(text(picker, exemptPickerNames::takingPartCount), u"58"_s); // ticking alone changes no count
        click(picker, exemptPickerNames::saveButton);
        // Saving twice must not count the exempt students twice: 58 - 3 = 55 both times.
        click(picker, exemptPickerNames::saveButton);
        EXPECT_EQ(text(picker, exemptPickerNames::takingPartCount), u"55"_s);
        EXPECT_EQ(text(picker, exemptPickerNames::exemptCount), u"3"_s);
        click(picker, exemptPickerNames::closeButton);
        EXPECT_EQ(list->topLevelItemCount(), 0);
    };
    click(wizard, distributionWizardNames::addAllButton);
    EXPECT_EQ(chosen(), (QStringList{u"A 28"_s, u"B 27"_s}));
    EXPECT_EQ(control<QLabel>(&wizard, exemptPickerNames::exemptCount)->text(), u"3"_s);
}

TEST_F(PickerWindowTest, ClosingWithoutSavingKeepsEarlierExemptionsWhileSavingClearsThem)
{
    db.store().exec(u"update ogrenciler set muaf = true where ogr_no = 105"_s);
    wizard.user = [](ExemptPickerWindow &picker) {
        // Row 4 is student 105. The tick shows that the picker opens with everyone ticked, even
        // those already exempt.
        EXPECT_EQ(
            picker.findChild<QTreeWidget *>(exemptPickerNames::students)->topLevelItem(4)->checkState(0), Qt::Checked);
        click(picker, exemptPickerNames::untickAllButton);
        // Had closing saved the unticked list, no one in 9/A would take part. The count of 29
        // shows that only the earlier exemption of 105 still holds.
        click(picker, exemptPickerNames::closeButton);
    };
    control<QTreeWidget>(&wizard, distributionWizardNames::classList)->topLevelItem(0)->setSelected(true);
    click(wizard, distributionWizardNames::addButton);
    EXPECT_EQ(chosen(), QStringList{u"A 29"_s});

    click(wizard, distributionWizardNames::removeAllButton);
    wizard.user = [](ExemptPickerWindow &picker) {
        click(picker, exemptPickerNames::untickAllButton);
        // Ticking all before saving also clears the exemption of 105, so 9/A is back at 30.
        click(picker, u"hepsini_seç"_s);
        click(picker, exemptPickerNames::saveButton);
        click(picker, exemptPickerNames::closeButton);
    };
    click(wizard, distributionWizardNames::addAllButton);
    // 9/B comes first because 9/A was taken out of the left list and given back behind it.
    EXPECT_EQ(chosen(), (QStringList{u"B 28"_s, u"A 30"_s}));
}

} // namespace
