/*
 * Draws Turkish names and the matching gender text for made-up students. Three fixed lists feed
 * one helper, which picks an entry with the generator the caller passed in. Each name moves that
 * shared generator on, so the same students come out again only when it starts from the same state
 * and the calls come in the same order.
 */
#include "TurkishNames.h"

#include <array>
#include <string_view>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// The draw selects by position, so moving, adding or removing an entry changes which students a
// seed yields. A count larger than the list would leave empty names at the end.
constexpr std::array<std::u16string_view, 40> boys = {
    u"Ahmet",
    u"Mehmet",
    u"Mustafa",
    u"Ali",
    u"Hüseyin",
    u"Hasan",
    u"İbrahim",
    u"İsmail",
    u"Yusuf",
    u"Ömer",
    u"Emre",
    u"Burak",
    u"Çağrı",
    u"Eren",
    u"Kerem",
    u"Yiğit",
    u"Arda",
    u"Berk",
    u"Doğan",
    u"Efe",
    u"Furkan",
    u"Gökhan",
    u"Kaan",
    u"Mert",
    u"Onur",
    u"Özgür",
    u"Serkan",
    u"Şahin",
    u"Tolga",
    u"Uğur",
    u"Umut",
    u"Volkan",
    u"Barış",
    u"Cem",
    u"Deniz",
    u"Enes",
    u"Halil",
    u"Oğuz",
    u"Selim",
    u"Tuna",
};

constexpr std::array<std::u16string_view, 40> girls = {
    u"Ayşe",
    u"Fatma",
    u"Emine",
    u"Hatice",
    u"Zeynep",
    u"Elif",
    u"Meryem",
    u"Şerife",
    u"Zehra",
    u"Sultan",
    u"Büşra",
    u"Esra",
    u"Merve",
    u"Özlem",
    u"Gül",
    u"Dilek",
    u"Ebru",
    u"Gizem",
    u"İrem",
    u"Kübra",
    u"Nur",
    u"Pınar",
    u"Seda",
    u"Tuğba",
    u"Yasemin",
    u"Çiğdem",
    u"Derya",
    u"Ece",
    u"Hande",
    u"Nazlı",
    u"Sıla",
    u"Şeyma",
    u"Aslı",
    u"Beyza",
    u"Cansu",
    u"Damla",
    u"Ela",
    u"Gülşen",
    u"Melis",
    u"Öykü",
};

constexpr std::array<std::u16string_view, 50> surnames = {
    u"Yılmaz",
    u"Kaya",
    u"Demir",
    u"Şahin",
    u"Çelik",
    u"Yıldız",
    u"Yıldırım",
    u"Öztürk",
    u"Aydın",
    u"Özdemir",
    u"Arslan",
    u"Doğan",
    u"Kılıç",
    u"Aslan",
    u"Çetin",
    u"Kara",
    u"Koç",
    u"Kurt",
    u"Özkan",
    u"Şimşek",
    u"Polat",
    u"Özcan",
    u"Korkmaz",
    u"Çakır",
    u"Erdoğan",
    u"Yavuz",
    u"Can",
    u"Acar",
    u"Şen",
    u"Aktaş",
    u"Güler",
    u"Yalçın",
    u"Güneş",
    u"Bozkurt",
    u"Bulut",
    u"Keskin",
    u"Ünal",
    u"Turan",
    u"Gül",
    u"Özer",
    u"Işık",
    u"Kaplan",
    u"Avcı",
    u"Sarı",
    u"Tekin",
    u"Taş",
    u"Köse",
    u"Yüksel",
    u"Ateş",
    u"Aksoy",
};

// Both ends of the range are included: for the 50 surnames the index runs from 0 to 49. N must be
// at least 1, because 0 - 1 wraps round to a huge unsigned value.
template <std::size_t N> QString pick(const std::array<std::u16string_view, N> &names, std::mt19937 &random)
{
    const std::u16string_view name = names[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
    // The views carry their own length, and a QChar holds one UTF-16 unit just as a char16_t does,
    // so the text is copied without conversion.
    return QString(reinterpret_cast<const QChar *>(name.data()), qsizetype(name.size()));
}

} // namespace

// Keeps a reference, not a copy: the generator must outlive this object.
TurkishNames::TurkishNames(std::mt19937 &random)
    : m_random(random)
{
}

// Makes two draws for a single name and three for a double one, so the result decides how far the
// generator moves.
QString TurkishNames::givenName(Gender gender)
{
    QString name = gender == Gender::Boy ? pick(boys, m_random) : pick(girls, m_random);
    // About one student in five has a second given name, as E-Okul lists them.
    if (std::uniform_int_distribution<int>(0, 4)(m_random) == 0)
        name += u' ' + (gender == Gender::Boy ? pick(boys, m_random) : pick(girls, m_random));
    return name;
}

QString TurkishNames::surname()
{
    return pick(surnames, m_random);
}

QString genderText(Gender gender)
{
    return gender == Gender::Boy ? u"Erkek"_s : u"Kız"_s;
}

} // namespace korvel::bench
