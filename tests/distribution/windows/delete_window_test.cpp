/*
 * Checks that the delete window removes a whole distribution from tablo only when its exact name
 * stands in the box and the question is answered with yes. The fixture stores rows and shows the
 * window; each test then sets the box, prepares an answer where one is needed, and clicks. Results
 * are read from the box, the table, the dialogs and the recorded backups.
 */
#include "WindowFixture.h"
#include "distribution/windows/DeleteDistributionWindow.h"

#include <QComboBox>
#include <QPushButton>

using namespace Qt::StringLiterals;
namespace deleteDistributionNames = korvel::distribution::deleteDistributionNames;
using korvel::distribution::DeleteDistributionWindow;

namespace {

class DeleteWindowTest : public korvel::testing::WindowFixture
{
protected:
    DeleteWindowTest()
    {
        // Two rows share one name, so the box must list two entries for three rows, and deleting
        // that entry must remove both rows.
        for (const QString &name : {u"Birinci Dağıtım"_s, u"Birinci Dağıtım"_s, u"İkinci Dağıtım"_s})
            db.store().exec(u"insert into tablo (dagitim_adi, ogr_no) values (?, 1)"_s, {name});
        db.addStudent(u"9/A"_s, 1);
        window.show();
    }

    QStringList entries()
    {
        QStringList list;
        for (int i = 0; i < box()->count(); ++i)
            list.append(box()->itemText(i));
        return list;
    }

    QStringList names() { return db.store().query(u"select dagitim_adi from tablo order by rowid"_s).firstColumn(); }

    QComboBox *box() { return control<QComboBox>(&window, deleteDistributionNames::distributions); }
    void clickDelete() { control<QPushButton>(&window, deleteDistributionNames::deleteButton)->click(); }

    // Built before the constructor body inserts its rows, so the box can list them only because
    // the names are read when the window is shown.
    DeleteDistributionWindow window{services};
};

} // namespace

TEST_F(DeleteWindowTest, RemovesTheChosenDistributionOnlyAfterAskingAndSaysSo)
{
    EXPECT_EQ(entries(), (QStringList{u"Birinci Dağıtım"_s, u"İkinci Dağıtım"_s}));
    box()->setCurrentIndex(0);
    // The answer must be set beforehand, since the question is asked and answered inside the
    // click.
    dialogs.answerQuestion(true);
    clickDelete();

    EXPECT_EQ(dialogs.questions(), QStringList{u"Birinci Dağıtım dağıtımı silinsin mi?"_s});
    EXPECT_EQ(names(), QStringList{u"İkinci Dağıtım"_s});
    EXPECT_EQ(entries(), QStringList{u"İkinci Dağıtım"_s});
    EXPECT_EQ(box()->currentText(), QString()); // a second click deletes nothing more
    EXPECT_EQ(db.count(u"ogrenciler"_s), 1);
    EXPECT_EQ(dialogs.messages(), QStringList{u"Birinci Dağıtım dağıtımı silindi."_s});
    EXPECT_EQ(backupOperations(), QStringList{u"Dağıtım silme"_s});
}

TEST_F(DeleteWindowTest, NoLeavesTheDistribution)
{
    box()->setCurrentIndex(1);
    dialogs.answerQuestion(false);
    clickDelete();

    EXPECT_EQ(dialogs.questions(), QStringList{u"İkinci Dağıtım dağıtımı silinsin mi?"_s});
    EXPECT_EQ(names().size(), 3);
    EXPECT_EQ(entries(), (QStringList{u"Birinci Dağıtım"_s, u"İkinci Dağıtım"_s}));
    EXPECT_EQ(box()->currentText(), u"İkinci Dağıtım"_s);
    EXPECT_EQ(dialogs.lastMessage(), u"İşlem İptal Edildi."_s);
    EXPECT_TRUE(backupOperations().isEmpty());
}

TEST_F(DeleteWindowTest, TextMatchingNoDistributionDeletesNothing)
{
    for (const QString &typed : {u"Üçüncü Dağıtım"_s, u"Birinci"_s, u"birinci dağıtım"_s, QString()}) {
        // Choosing a valid entry first matters: setEditText changes the text but not the current
        // index. Code that went by the index would delete "İkinci Dağıtım" here. The four texts
        // are an unknown name, a mere prefix, a different case and an empty one.
        box()->setCurrentIndex(1);
        box()->setEditText(typed);
        clickDelete();
        EXPECT_TRUE(dialogs.questions().isEmpty()) << typed.toStdString();
        EXPECT_EQ(dialogs.messages().size(), 1) << typed.toStdString();
        dialogs.clear();
        EXPECT_EQ(names().size(), 3) << typed.toStdString();
        EXPECT_EQ(entries(), (QStringList{u"Birinci Dağıtım"_s, u"İkinci Dağıtım"_s})) << typed.toStdString();
    }
    EXPECT_EQ(backupOperations(), QStringList()) << "nothing deleted, nothing backed up";
}
