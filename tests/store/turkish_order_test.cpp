/*
 * Sorts lists of class, hall and level names with sortTurkish and compares each with the order a
 * Turkish reader expects. Each list is one OrderCase and runs as its own test, under a default
 * locale that is not Turkish.
 */
#include "store/TurkishOrder.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct OrderCase
{
    // Also becomes the test's name, so it must differ from the other cases.
    const char *what;
    QStringList shuffled;
    QStringList expected;
};

class TurkishOrderTest : public ::testing::TestWithParam<OrderCase>
{
};

} // namespace

// The expected lists are as a Turkish reader orders them; the input is the
// code-point order or worse.
TEST_P(TurkishOrderTest, SortsAsATurkishReaderExpects)
{
    // Whatever the user's own locale.
    const QLocale before;
    // Under US English rules a sort that relied on the default locale would not keep ı before i,
    // so it would fail here even on a Turkish computer.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QStringList texts = GetParam().shuffled;
    korvel::store::sortTurkish(texts);
    // The default belongs to the whole process, so it is put back before the check, for the tests
    // that follow.
    QLocale::setDefault(before);
    EXPECT_EQ(texts, GetParam().expected) << texts.join(u", "_s).toStdString();
}

// Numbers count by value, so 9/A comes before 10/A and Derslik 2 before Derslik 10. Ç follows C
// and ı comes before i.
INSTANTIATE_TEST_SUITE_P(Lists, TurkishOrderTest,
    ::testing::Values(
        OrderCase{"classes", {u"10/YOK"_s, u"10/İ"_s, u"10/I"_s, u"10/A"_s, u"12/A"_s, u"9/B"_s, u"9/A"_s},
            {u"9/A"_s, u"9/B"_s, u"10/A"_s, u"10/I"_s, u"10/İ"_s, u"10/YOK"_s, u"12/A"_s}},
        OrderCase{"branches with Turkish letters",
            {u"11/Ş"_s, u"11/S"_s, u"11/Ö"_s, u"11/O"_s, u"11/Ç"_s, u"11/D"_s, u"11/C"_s, u"11/Ü"_s, u"11/U"_s,
                u"11/Ğ"_s, u"11/G"_s},
            {u"11/C"_s, u"11/Ç"_s, u"11/D"_s, u"11/G"_s, u"11/Ğ"_s, u"11/O"_s, u"11/Ö"_s, u"11/S"_s, u"11/Ş"_s,
                u"11/U"_s, u"11/Ü"_s}},
        OrderCase{"halls",
            {u"Kütüphane"_s, u"Çok Amaçlı Salon"_s, u"Spor Salonu"_s, u"Derslik 10"_s, u"Derslik 2"_s, u"Ana Sınıfı"_s},
            {u"Ana Sınıfı"_s, u"Çok Amaçlı Salon"_s, u"Derslik 2"_s, u"Derslik 10"_s, u"Kütüphane"_s,
                u"Spor Salonu"_s}},
        OrderCase{"levels", {u"12"_s, u"HAZIRLIK"_s, u"9"_s, u"11"_s, u"10"_s},
            {u"9"_s, u"10"_s, u"11"_s, u"12"_s, u"HAZIRLIK"_s}},
        OrderCase{"lower case dotless and dotted i", {u"iş"_s, u"ılık"_s, u"ırmak"_s, u"hasta"_s, u"ince"_s},
            {u"hasta"_s, u"ılık"_s, u"ırmak"_s, u"ince"_s, u"iş"_s}}),
    [](const ::testing::TestParamInfo<OrderCase> &param) {
        // GoogleTest takes only letters, digits and underscores in these names, so "branches with
        // Turkish letters" becomes branches_with_Turkish_letters.
        std::string name = param.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });
