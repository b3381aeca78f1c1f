#include "WindowFixture.h"
#include "distribution/windows/ClassicDistributionWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using korvel::distribution::ClassicDistributionWindow;

namespace {

class ClassicWindowTest : public korvel::testing::WindowFixture
{
protected:
    ClassicWindowTest()
    {
        // 9/A has a fourth, exempt student: never counted.
        for (qint64 no : {101, 102, 103, 104})
            db.addStudent(u"9/A"_s, no);
        for (qint64 no : {201, 202})
            db.addStudent(u"9/B"_s, no);
        for (qint64 no : {301, 302})
            db.addStudent(u"10/A"_s, no);
        db.store().exec(u"update ogrenciler set muaf = true where ogr_no = 104"_s);
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }
    ~ClassicWindowTest() override { QLocale::setDefault(m_locale); }

    std::unique_ptr<ClassicDistributionWindow> openWindow()
    {
        auto window = std::make_unique<ClassicDistributionWindow>(services);
        window->show();
        return window;
    }

    QString text(ClassicDistributionWindow &w, const QString &label) { return control<QLabel>(&w, label)->text(); }
    void click(ClassicDistributionWindow &w, const QString &button) { control<QPushButton>(&w, button)->click(); }

    // Adds one class by selecting it in "sinif" and pressing ">".
    void add(ClassicDistributionWindow &w, const QString &className)
    {
        auto *list = control<QListWidget>(&w, u"sinif"_s);
        const QList<QListWidgetItem *> found = list->findItems(className, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << className.toStdString();
        list->setCurrentItem(found.first());
        click(w, u"tek_ekle"_s);
    }

    // Makes the row of "sinif_listesi" that holds className the current one.
    void chooseRow(ClassicDistributionWindow &w, const QString &className)
    {
        auto *rows = control<QTreeWidget>(&w, u"sinif_listesi"_s);
        const QList<QTreeWidgetItem *> found = rows->findItems(className, Qt::MatchExactly, 0);
        ASSERT_EQ(found.size(), 1) << className.toStdString();
        rows->setCurrentItem(found.first());
    }

    QStringList items(ClassicDistributionWindow &w, const QString &list)
    {
        QStringList texts;
        auto *l = control<QListWidget>(&w, list);
        for (int row = 0; row < l->count(); ++row)
            texts.append(l->item(row)->text());
        return texts;
    }

    QStringList totals(ClassicDistributionWindow &w)
    {
        return {text(w, u"ogr_sayisi"_s), text(w, u"top_sin_sayisi"_s), text(w, u"top_sin_kapasitesi"_s),
            text(w, u"ort_ogr_sayisi"_s)};
    }

    void setRoom(ClassicDistributionWindow &w, int row, Qt::CheckState state)
    {
        control<QListWidget>(&w, u"sinav_yerleri"_s)->item(row)->setCheckState(state);
    }

    qint64 rankedStudents()
    {
        return db.store().query(u"select count(*) from ogrenciler where derecesi <> 0"_s).number(0);
    }

private:
    QLocale m_locale;
};

} // namespace

TEST_F(ClassicWindowTest, AddingAClassCountsItsStudentsAndChecksItsRoom)
{
    auto w = openWindow();
    EXPECT_EQ(items(*w, u"sinif"_s), (QStringList{u"9/A"_s, u"9/B"_s, u"10/A"_s}));
    EXPECT_FALSE(control<QPushButton>(w.get(), u"tek_sil"_s)->isEnabled());

    add(*w, u"10/A"_s);
    auto *rows = control<QTreeWidget>(w.get(), u"sinif_listesi"_s);
    ASSERT_EQ(rows->topLevelItemCount(), 1);
    EXPECT_EQ(rows->topLevelItem(0)->text(0), u"10/A"_s);
    EXPECT_EQ(rows->topLevelItem(0)->text(1), u"2"_s);
    EXPECT_EQ(rows->topLevelItem(0)->text(2), u"30"_s);
    EXPECT_EQ(control<QListWidget>(w.get(), u"sinav_yerleri"_s)->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(totals(*w), (QStringList{u"2"_s, u"1"_s, u"30"_s, u"2"_s}));
    EXPECT_TRUE(control<QPushButton>(w.get(), u"tek_sil"_s)->isEnabled());

    auto *classList = control<QListWidget>(w.get(), u"sinif"_s);
    QListWidgetItem *nineA = classList->findItems(u"9/A"_s, Qt::MatchExactly).first();
    classList->setCurrentItem(nineA);
    emit classList->itemDoubleClicked(nineA); // a double click acts as ">"
    EXPECT_EQ(items(*w, u"sinav_yerleri"_s), (QStringList{u"10/A"_s, u"9/A"_s}));
    EXPECT_EQ(text(*w, u"ogr_sayisi"_s), u"5"_s); // the exempt student is not counted

    click(*w, u"hep_ekle"_s);
    EXPECT_EQ(totals(*w), (QStringList{u"7"_s, u"3"_s, u"90"_s, u"2,33333333333333"_s}));
    EXPECT_TRUE(items(*w, u"sinif"_s).isEmpty());
    EXPECT_FALSE(control<QPushButton>(w.get(), u"tek_ekle"_s)->isEnabled());
    EXPECT_FALSE(control<QPushButton>(w.get(), u"hep_ekle"_s)->isEnabled());
}

TEST_F(ClassicWindowTest, MovingAnEntryLeavesNothingChosenSoTheNextMoveTakesTheFirst)
{
    auto w = openWindow();
    add(*w, u"9/A"_s);
    click(*w, u"tek_ekle"_s);
    EXPECT_EQ(items(*w, u"sinav_yerleri"_s), (QStringList{u"9/A"_s, u"9/B"_s}));

    click(*w, u"tek_ekle"_s);
    chooseRow(*w, u"9/B"_s);
    click(*w, u"tek_sil"_s);
    click(*w, u"tek_sil"_s);
    EXPECT_EQ(items(*w, u"sinif"_s), (QStringList{u"9/B"_s, u"9/A"_s})); // given back in turn, not re-sorted
    EXPECT_EQ(items(*w, u"sinav_yerleri"_s), QStringList{u"10/A"_s});
}

TEST_F(ClassicWindowTest, TotalsFollowTheCheckedRooms)
{
    auto w = openWindow();
    click(*w, u"hep_ekle"_s);

    setRoom(*w, 1, Qt::Unchecked);
    EXPECT_EQ(totals(*w), (QStringList{u"7"_s, u"2"_s, u"60"_s, u"3,5"_s}));
    setRoom(*w, 0, Qt::Unchecked);
    setRoom(*w, 2, Qt::Unchecked);
    EXPECT_EQ(totals(*w), (QStringList{u"7"_s, u"0"_s, u"0"_s, u"0"_s})); // no room, no average

    click(*w, u"Button1"_s);
    EXPECT_EQ(totals(*w), (QStringList{u"7"_s, u"3"_s, u"90"_s, u"2,33333333333333"_s}));
}

TEST_F(ClassicWindowTest, CapacityIsFrozenIntoEachRowWhenAdded)
{
    auto w = openWindow();
    auto *capacity = control<QSpinBox>(w.get(), u"kapasite"_s);
    capacity->setValue(25);
    add(*w, u"9/A"_s);
    capacity->setValue(40);
    add(*w, u"9/B"_s);

    auto *rows = control<QTreeWidget>(w.get(), u"sinif_listesi"_s);
    EXPECT_EQ(rows->topLevelItem(0)->text(2), u"25"_s);
    EXPECT_EQ(rows->topLevelItem(1)->text(2), u"40"_s);
    EXPECT_EQ(text(*w, u"top_sin_kapasitesi"_s), u"65"_s);
}

TEST_F(ClassicWindowTest, RemovingGivesClassesBackAndKeepsTheListsParallel)
{
    auto w = openWindow();
    click(*w, u"hep_ekle"_s);
    chooseRow(*w, u"9/A"_s);
    click(*w, u"tek_sil"_s);

    EXPECT_EQ(items(*w, u"sinif"_s), QStringList{u"9/A"_s});
    EXPECT_EQ(items(*w, u"sinav_yerleri"_s), (QStringList{u"9/B"_s, u"10/A"_s}));
    EXPECT_EQ(totals(*w), (QStringList{u"4"_s, u"2"_s, u"60"_s, u"2"_s}));
    EXPECT_TRUE(control<QPushButton>(w.get(), u"tek_ekle"_s)->isEnabled());

    control<QLineEdit>(w.get(), u"dagitim_adi"_s)->setText(u"Deneme"_s);
    click(*w, u"Button6"_s);
    const QString levels = text(*w, u"sin_sev_sayisi"_s);

    click(*w, u"hep_sil"_s);
    EXPECT_EQ(items(*w, u"sinif"_s), (QStringList{u"9/A"_s, u"9/B"_s, u"10/A"_s}));
    EXPECT_TRUE(items(*w, u"sinav_yerleri"_s).isEmpty());
    EXPECT_EQ(totals(*w), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(text(*w, u"sin_sev_sayisi"_s), levels); // "<<<" keeps the level counts
    EXPECT_FALSE(control<QPushButton>(w.get(), u"hep_sil"_s)->isEnabled());
}

TEST_F(ClassicWindowTest, RunSeatsEveryoneAndReportsItsSteps)
{
    auto w = openWindow();
    control<QSpinBox>(w.get(), u"kapasite"_s)->setValue(3);
    for (const QString &className : {u"9/A"_s, u"9/B"_s, u"10/A"_s})
        add(*w, className);
    control<QLineEdit>(w.get(), u"dagitim_adi"_s)->setText(u"1. Yazılı"_s);
    click(*w, u"Button6"_s);

    EXPECT_EQ(dialogs.messages(), (QStringList{u"Dağıtma İşine Geçiyorum."_s, u"İşlem Bitti"_s}));
    EXPECT_EQ(text(*w, u"sin_sev_sayisi"_s), u"2 (9 10  )"_s);
    EXPECT_EQ(text(*w, u"sube_sayisi"_s), u"2"_s);
    EXPECT_EQ(text(*w, u"en_kal_sin_sayisi"_s), u"0"_s);
    const auto rows
        = db.store().query(u"select salon, count(*) as seated from tablo where dagitim_adi = ? group by salon "
                           "order by salon"_s,
            {u"1. Yazılı"_s});
    ASSERT_EQ(rows.recordCount(), 3);
    EXPECT_EQ(rows.textAt(0, 0), u"10/A"_s);
    EXPECT_EQ(rows.numberAt(0, u"seated"_s), 1);
    EXPECT_EQ(rows.numberAt(1, u"seated"_s), 3);
    EXPECT_EQ(rows.numberAt(2, u"seated"_s), 3);
}

TEST_F(ClassicWindowTest, RefusalsStopTheRunWithNothingWritten)
{
    db.store().exec(u"insert into tablo (dagitim_adi, ogr_no) values ('Eski', 1)"_s);
    struct Case
    {
        const char *why;
        std::function<void(ClassicDistributionWindow &)> prepare;
        QString message;
    };
    const auto addAll = [this](ClassicDistributionWindow &w) { click(w, u"hep_ekle"_s); };
    const auto name = [this](ClassicDistributionWindow &w, const QString &text) {
        control<QLineEdit>(&w, u"dagitim_adi"_s)->setText(text);
    };
    const QList<Case> cases = {
        {"no class chosen", [&](ClassicDistributionWindow &w) { name(w, u"Deneme"_s); },
            u"Dağıtılacak Sınıflar Eklenmemiş"_s},
        {"an unchecked room leaves 6 seats for 7 students",
            [&](ClassicDistributionWindow &w) {
                control<QSpinBox>(&w, u"kapasite"_s)->setValue(3);
                addAll(w);
                setRoom(w, 2, Qt::Unchecked);
                name(w, u"Deneme"_s);
            },
            u"Dağıtılacak Öğrenci Sayısı Toplam Sınıf Kapasitesinden Büyük"_s},
        {"a name of 3 characters",
            [&](ClassicDistributionWindow &w) {
                addAll(w);
                name(w, u"abc"_s);
            },
            u"Dağıtım Adı En Az 4 Karakterli olmalıdır."_s},
        {"the length is that of the raw text: two blanks and two letters pass it, the name is then in use",
            [&](ClassicDistributionWindow &w) {
                db.store().exec(u"insert into tablo (dagitim_adi, ogr_no) values ('  ab', 1)"_s);
                addAll(w);
                name(w, u"  ab"_s);
            },
            u"Bu Dağıtım Adı Daha Önce Kullanılmış. Lütfen Farklı Bir Ad Yazınız."_s},
        {"a name already used",
            [&](ClassicDistributionWindow &w) {
                addAll(w);
                name(w, u"Eski"_s);
            },
            u"Bu Dağıtım Adı Daha Önce Kullanılmış. Lütfen Farklı Bir Ad Yazınız."_s},
    };
    for (const Case &c : cases) {
        dialogs.clear();
        auto w = openWindow();
        c.prepare(*w);
        const int rowsBefore = db.count(u"tablo"_s);
        click(*w, u"Button6"_s);
        EXPECT_EQ(dialogs.messages(), QStringList{c.message}) << c.why;
        EXPECT_EQ(db.count(u"tablo"_s), rowsBefore) << c.why;
        EXPECT_EQ(rankedStudents(), 0) << c.why;
    }
}

TEST_F(ClassicWindowTest, NameOfExactlyFourCharactersIsAccepted)
{
    auto w = openWindow();
    click(*w, u"hep_ekle"_s);
    control<QLineEdit>(w.get(), u"dagitim_adi"_s)->setText(u"Ekim"_s);
    click(*w, u"Button6"_s);
    EXPECT_EQ(dialogs.lastMessage(), u"İşlem Bitti"_s);
    EXPECT_EQ(db.count(u"tablo"_s), 7);
}

TEST_F(ClassicWindowTest, ChangedClassIsRefusedBeforeAnythingIsWritten)
{
    auto w = openWindow();
    click(*w, u"hep_ekle"_s);
    db.store().exec(u"update ogrenciler set muaf = true where ogr_no = 301"_s);
    control<QLineEdit>(w.get(), u"dagitim_adi"_s)->setText(u"Deneme"_s);
    click(*w, u"Button6"_s);

    EXPECT_EQ(dialogs.messages(),
        QStringList{u"10/A sınıfının mevcudu, sınıf listeye eklendikten sonra değişmiş: listede 2, "
                    "veritabanında 1 öğrenci var. Sınıfı listeden çıkarıp yeniden ekleyiniz."_s});
    EXPECT_EQ(db.count(u"tablo"_s), 0);
    EXPECT_EQ(rankedStudents(), 0);
}

TEST_F(ClassicWindowTest, NewMethodShowsEachRowsLevelKeyAndOnlyRedrawsRanks)
{
    auto w = openWindow();
    for (const QString &className : {u"9/A"_s, u"9/B"_s, u"10/A"_s})
        add(*w, className);
    control<QCheckBox>(w.get(), u"yeni_yontem"_s)->setChecked(true);
    control<QLineEdit>(w.get(), u"dagitim_adi"_s)->setText(u"Deneme"_s);
    click(*w, u"Button6"_s);

    EXPECT_EQ(dialogs.messages(), (QStringList{u"9"_s, u"9"_s, u"10"_s}));
    EXPECT_EQ(db.count(u"tablo"_s), 0);
    EXPECT_GT(rankedStudents(), 0);
    EXPECT_EQ(text(*w, u"sin_sev_sayisi"_s), u"0"_s);
}

TEST_F(ClassicWindowTest, ClosingGivesEveryClassBack)
{
    auto w = openWindow();
    add(*w, u"9/B"_s);
    w->close();
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(control<QTreeWidget>(w.get(), u"sinif_listesi"_s)->topLevelItemCount(), 0);
    EXPECT_EQ(totals(*w), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s}));

    // Levels by value, branches by the Turkish alphabet.
    qint64 number = 501;
    for (const QString &className : {u"HAZIRLIK/A"_s, u"11/A"_s, u"10/İ"_s, u"10/I"_s, u"10/Ç"_s})
        db.addStudent(className, number++);
    w->show();
    EXPECT_EQ(items(*w, u"sinif"_s),
        (QStringList{u"9/A"_s, u"9/B"_s, u"10/A"_s, u"10/Ç"_s, u"10/I"_s, u"10/İ"_s, u"11/A"_s, u"HAZIRLIK/A"_s}));
}
