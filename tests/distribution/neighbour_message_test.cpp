/*
 * Checks the lines that tell the user about same-level neighbours, built from a SeatingOutcome
 * alone, without a store. A default outcome gives no lines. A plain one gives a line for each kind
 * above zero, or a single line saying that the rule holds. An arranged one lists all four kinds
 * with their lower bounds, then compares with an earlier distribution when one is named.
 */
#include "QStringPrinter.h"
#include "distribution/NeighbourMessage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;

namespace {

// Sets a hall count because an outcome left at its defaults gives no lines at all. The array runs
// desk-mate, front/back, aisle, diagonal.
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
        QStringList(
            {u"Aynı seviyeden yan yana oturan: 3 çift"_s, u"Aynı seviyeden koridorun iki yanında oturan: 1 çift"_s}));
}

TEST(NeighbourLines, SayWhenTheRuleHolds)
{
    EXPECT_EQ(neighbourLines(withSameLevel({0, 0, 0, 0})),
        QStringList(
            {u"Komşu kuralı sağlandı: aynı seviyeden yan yana, önlü arkalı veya çapraz oturan öğrenci yok."_s}));
}

TEST(NeighbourLines, SayNothingWithoutAHallToLayOut)
{
    EXPECT_TRUE(neighbourLines(SeatingOutcome{}).isEmpty());
}

TEST(NeighbourLines, AnArrangedRunListsEveryKindAgainstTheFewestPossible)
{
    SeatingOutcome outcome = withSameLevel({0, 0, 2, 7});
    outcome.arranged = true;
    outcome.lowerBound = {0, 0, 1, 7};
    EXPECT_EQ(neighbourLines(outcome),
        QStringList({u"Sıra arkadaşı: Kuralı bozan 0 çift (en az 0 olabilirdi)"_s,
            u"Önlü arkalı: Kuralı bozan 0 çift (en az 0 olabilirdi)"_s,
            u"Koridorun iki yanı: Kuralı bozan 2 çift (en az 1 olabilirdi)"_s,
            u"Çapraz: Kuralı bozan 7 çift (en az 7 olabilirdi)"_s}));
    outcome.earlier = u"Birinci Sınav"_s;
    // The figures are, in order, students in both sittings, same hall, same seat and same
    // neighbour.
    outcome.rotation = {40, 3, 0, 2};
    EXPECT_EQ(neighbourLines(outcome).mid(4),
        QStringList({u"Önceki dağıtımla karşılaştırma: Birinci Sınav"_s, u"İki dağıtımda da oturan öğrenci: 40"_s,
            u"Aynı salonda oturan: 3, aynı salonda aynı yerde oturan: 0"_s,
            u"Aynı komşusuyla yine komşu oturan: 2"_s}));
}

} // namespace
