#include "registry/EokulCaption.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

// E-Okul writes "Sınıf" and "SINIF"; files saved without Turkish letters
// write "Sinif". The level is one or two digits followed by "Sınıf", or the
// preparatory "Hazırlık" with or without "Sınıfı"; the branch stands between
// the "/" and "Şubesi".
const QRegularExpression captionPattern(u"(?:(?<!\\d)(\\d{1,2})\\s*\\.?\\s*S[ıIiİ]N[ıIiİ]F[ıIiİ]?"
                                        "|(HAZ[ıIiİ]RL[ıIiİ]K)(?:\\s*\\.?\\s*S[ıIiİ]N[ıIiİ]F[ıIiİ]?)?)"
                                        "([^/]*)/([^/]*?)[şŞsS]UBES[ıIiİ]"_s,
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

} // namespace

std::optional<EokulCaption> findEokulCaption(const QString &text)
{
    const QRegularExpressionMatch match = captionPattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    EokulCaption caption;
    caption.level = match.capturedView(1).isEmpty() ? u"HAZIRLIK"_s : match.captured(1);
    // "11. Sınıf-Otistik Hafif": the dash only joins the qualifier on.
    QString qualifier = match.captured(3).simplified();
    if (qualifier.startsWith(u'-'))
        qualifier = qualifier.mid(1).trimmed();
    caption.qualifier = qualifier;
    caption.branch = match.captured(4).simplified();
    if (caption.branch.isEmpty())
        return std::nullopt;
    return caption;
}

} // namespace korvel::registry
