#include "QStringPrinter.h"
#include "distribution/NeighbourMessage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;

namespace {

SeatingOutcome withSameLevel(std::array<int, neighbourKindCount> sameLevel)
{
    SeatingOutcome outcome;
    outcome.halls = 2;
    outcome.counts.sameLevel = sameLevel;
    return outcome;
}

TEST(NeighbourLines, NameEveryKindThatIsNotZero)
{
    EXPECT_EQ(neighbourLines(withSameLevel({3, 0, 1, 0})),
        QStringList({u"Aynı seviyeden yan yana oturan: 3 çift"_s,
            u"Aynı seviyeden koridorun iki yanında oturan: 1 çift"_s}));
}

TEST(NeighbourLines, SayWhenTheRuleHolds)
{
    EXPECT_EQ(neighbourLines(withSameLevel({0, 0, 0, 0})),
        QStringList({u"Komşu kuralı sağlandı: aynı seviyeden yan yana, önlü arkalı veya çapraz oturan öğrenci yok."_s}));
}

TEST(NeighbourLines, SayNothingWithoutAHallToLayOut)
{
    EXPECT_TRUE(neighbourLines(SeatingOutcome {}).isEmpty());
}

TEST(NeighbourLines, TellHowCloseTheRearrangedSeatingCame)
{
    SeatingOutcome outcome = withSameLevel({0, 0, 0, 40});
    outcome.arranged = 2;
    outcome.atBound = 2;
    EXPECT_EQ(neighbourLines(outcome).last(),
        u"Komşu kuralına göre yerleştirildi: her salonda olabilecek en iyi oturma düzeni bulundu."_s);
    outcome.atBound = 1;
    outcome.beyondBound = 3;
    EXPECT_EQ(neighbourLines(outcome).last(),
        u"Komşu kuralına göre yerleştirildi: 2 salonun 1 tanesinde olabilecek en iyi düzen bulundu; kalan salonlar "
        "en iyi olasıdan en çok 3 puan uzakta (puanlar: Sıra arkadaşı 1000, Önlü arkalı 100, Koridorun iki yanı 10, "
        "Çapraz 1)."_s);
}

} // namespace
