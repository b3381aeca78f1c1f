#include "distribution/NeighbourMessage.h"

#include "distribution/SeatArrangement.h"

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
    return {};
}

QString weightsText()
{
    QStringList parts;
    for (NeighbourKind kind : neighbourKinds)
        parts << u"%1 %2"_s.arg(neighbourKindText(kind)).arg(neighbourWeight(kind));
    return parts.join(u", "_s);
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

QStringList neighbourLines(const SeatingOutcome &outcome)
{
    if (outcome.halls == 0)
        return {};
    QStringList lines;
    for (NeighbourKind kind : neighbourKinds) {
        if (const int pairs = outcome.counts.sameLevelOf(kind))
            lines << sameLevelLine(kind, pairs);
    }
    if (lines.isEmpty())
        lines << u"Komşu kuralı sağlandı: aynı seviyeden yan yana, önlü arkalı veya çapraz oturan öğrenci yok."_s;
    if (outcome.arranged == 0)
        return lines;
    if (outcome.atBound == outcome.arranged) {
        lines << u"Komşu kuralına göre yerleştirildi: her salonda olabilecek en iyi oturma düzeni bulundu."_s;
    } else {
        lines << u"Komşu kuralına göre yerleştirildi: %1 salonun %2 tanesinde olabilecek en iyi düzen bulundu; "
                 "kalan salonlar en iyi olasıdan en çok %3 puan uzakta (puanlar: %4)."_s.arg(outcome.arranged)
                     .arg(outcome.atBound)
                     .arg(outcome.beyondBound)
                     .arg(weightsText());
    }
    return lines;
}

} // namespace korvel::distribution
