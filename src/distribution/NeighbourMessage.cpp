/*
 * Words neighbour counts and rotation figures as Turkish lines, working only from the values
 * passed in. neighbourLines chooses between a full report for an arranged run and a shorter one
 * for other runs, and the remaining functions supply its wording.
 */
#include "distribution/NeighbourMessage.h"

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

QString sameLevelLine(NeighbourKind kind, int pairs)
{
    switch (kind) {
    case NeighbourKind::DeskMate:
        return u"Aynı seviyeden yan yana oturan: %1 çift"_s.arg(pairs);
    case NeighbourKind::FrontBack:
        return u"Aynı seviyeden önlü arkalı oturan: %1 çift"_s.arg(pairs);
    case NeighbourKind::AcrossAisle:
        return u"Aynı seviyeden koridorun iki yanında oturan: %1 çift"_s.arg(pairs);
    case NeighbourKind::Diagonal:
        return u"Aynı seviyeden çapraz oturan: %1 çift"_s.arg(pairs);
    }
    // The switch has no default, so a compiler can warn about a kind left out; this return covers
    // values outside the enum.
    return {};
}

} // namespace

QString neighbourKindText(NeighbourKind kind)
{
    switch (kind) {
    case NeighbourKind::DeskMate:
        return u"Sıra arkadaşı"_s;
    case NeighbourKind::FrontBack:
        return u"Önlü arkalı"_s;
    case NeighbourKind::AcrossAisle:
        return u"Koridorun iki yanı"_s;
    case NeighbourKind::Diagonal:
        return u"Çapraz"_s;
    }
    return {};
}

QStringList rotationLines(const QString &earlier, const RotationFigures &f)
{
    return {
        u"Önceki dağıtımla karşılaştırma: %1"_s.arg(earlier),
        u"İki dağıtımda da oturan öğrenci: %1"_s.arg(f.inBoth),
        u"Aynı salonda oturan: %1, aynı salonda aynı yerde oturan: %2"_s.arg(f.sameHall).arg(f.sameSeat),
        u"Aynı komşusuyla yine komşu oturan: %1"_s.arg(f.sameNeighbour),
    };
}

QStringList neighbourLines(const SeatingOutcome &outcome)
{
    QStringList lines;
    // Tested before the hall count, so an arranged run gets its lines even when no hall was laid
    // out.
    if (outcome.arranged) {
        for (NeighbourKind kind : neighbourKinds) {
            // Each arg fills the lowest marker left: 3 desk-mate pairs against a bound of 2 read
            // "Sıra arkadaşı: Kuralı bozan 3 çift (en az 2 olabilirdi)".
            lines << u"%1: Kuralı bozan %2 çift (en az %3 olabilirdi)"_s.arg(neighbourKindText(kind))
                         .arg(outcome.counts.sameLevelOf(kind))
                         .arg(outcome.lowerBound[int(kind)]);
        }
        if (!outcome.earlier.isEmpty())
            lines << rotationLines(outcome.earlier, outcome.rotation);
        return lines;
    }
    // With no hall audited the counts are all zero, and going on would announce that the rule
    // holds.
    if (outcome.halls == 0)
        return {};
    for (NeighbourKind kind : neighbourKinds) {
        if (const int pairs = outcome.counts.sameLevelOf(kind))
            lines << sameLevelLine(kind, pairs);
    }
    if (lines.isEmpty())
        lines << u"Komşu kuralı sağlandı: aynı seviyeden yan yana, önlü arkalı veya çapraz oturan öğrenci yok."_s;
    return lines;
}

} // namespace korvel::distribution
