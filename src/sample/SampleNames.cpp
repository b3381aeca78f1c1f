/*
 * Draws made-up students from three fixed lists, using the caller's generator for every choice.
 * The gender is drawn first because it decides which list the first names come from; the surname
 * is drawn last from a list both genders share. Since each draw moves the generator on, adding,
 * removing or reordering one changes all the names that follow for the same seed.
 */
#include "sample/SampleNames.h"

#include <QLocale>
#include <array>

using namespace Qt::StringLiterals;

namespace korvel::sample {

namespace {

constexpr std::array boys{u"Ahmet", u"Mehmet", u"Mustafa", u"Ali", u"Hüseyin", u"Hasan", u"İbrahim", u"Yusuf", u"Ömer",
    u"Emir", u"Eymen", u"Kerem", u"Burak", u"Emre", u"Can", u"Arda", u"Efe", u"Berk", u"Çağan", u"Doruk", u"Furkan",
    u"Göktuğ", u"Ilgaz", u"Kaan", u"Mert", u"Onur", u"Serkan", u"Tuna", u"Uğur", u"Yiğit", u"Baran", u"Alperen",
    u"Egemen", u"Şahin", u"Tolga", u"Volkan", u"Oğuz", u"Selim", u"Batuhan", u"Enes"};
constexpr std::array girls{u"Ayşe", u"Fatma", u"Zeynep", u"Elif", u"Emine", u"Hatice", u"Merve", u"Büşra", u"Ecrin",
    u"Defne", u"Azra", u"Nehir", u"Asya", u"Ela", u"Duru", u"Yağmur", u"Sude", u"İrem", u"Gülşen", u"Özge", u"Şeyma",
    u"Çiğdem", u"Derya", u"Esra", u"Gizem", u"Hande", u"İpek", u"Kübra", u"Melis", u"Nisa", u"Öykü", u"Pelin", u"Rabia",
    u"Selin", u"Tuğba", u"Ümran", u"Yaren", u"Zehra", u"Beren", u"Cansu"};
constexpr std::array surnames{u"Yılmaz", u"Kaya", u"Demir", u"Şahin", u"Çelik", u"Yıldız", u"Yıldırım", u"Öztürk",
    u"Aydın", u"Özdemir", u"Arslan", u"Doğan", u"Kılıç", u"Aslan", u"Çetin", u"Kara", u"Koç", u"Kurt", u"Özkan",
    u"Şimşek", u"Polat", u"Özcan", u"Korkmaz", u"Çakır", u"Erdoğan", u"Yavuz", u"Can", u"Acar", u"Güneş", u"Aksoy",
    u"Tekin", u"Güler", u"Bulut", u"Ünal", u"Kaplan", u"Keskin", u"Ekinci", u"Karaca", u"Tunç", u"Sarı", u"Karakoyunlu",
    u"Bayraktar", u"Karaağaç", u"Uçar", u"Ateş", u"Gündoğdu", u"Taşdemir", u"Erkoç", u"Altıntaş", u"Işık"};

template <std::size_t N> QString pick(const std::array<const char16_t *, N> &names, std::mt19937 &random)
{
    // The distribution includes both its ends, so the upper one is N - 1: 0 to 39 for the 40 boys'
    // names. N comes from the array, so a list can grow without a change here.
    return QString::fromUtf16(names[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)]);
}

QString upper(const QString &text)
{
    // Turkish rules are needed for the two letters i: "Elif" becomes "ELİF", where the general
    // rules would give "ELIF".
    return QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(text);
}

} // namespace

MadeUpName madeUpName(std::mt19937 &random)
{
    const bool girl = random() % 2 == 0;
    QString name = girl ? pick(girls, random) : pick(boys, random);
    // One student in five has a second first name, as many do.
    if (random() % 5 == 0) {
        const QString second = girl ? pick(girls, random) : pick(boys, random);
        // A repeat of the first name is dropped, not drawn again, so slightly fewer than one in
        // five end up with two.
        if (second != name)
            name += u' ' + second;
    }
    return {upper(name), upper(pick(surnames, random)), girl ? u"Kız"_s : u"Erkek"_s};
}

} // namespace korvel::sample
