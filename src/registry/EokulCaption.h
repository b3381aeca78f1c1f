#pragma once

#include "registry/ClassName.h"

#include <QString>
#include <optional>

namespace korvel::registry {

// A class as E-Okul names it in its exports: "AL - 9. Sınıf / A Şubesi (ALANI
// YOK)", "11. Sınıf-Otistik Hafif / A Şubesi", "Hazırlık Sınıfı / B Şubesi".
struct EokulCaption
{
    // The level's digits, or "HAZIRLIK".
    QString level;
    // What stands between "Sınıf" and "/", such as "Otistik Hafif".
    QString qualifier;
    QString branch;

    QString className() const { return joinClassName(level, branch); }
    // Tells apart two classes of one level and branch, such as 11/A and the
    // special-education 11/A.
    QString key() const { return className() + u'|' + qualifier; }
};

// The class caption in a text, whatever blanks it holds; nothing when the
// text names no class (titles, totals, dates, report codes).
std::optional<EokulCaption> findEokulCaption(const QString &text);

} // namespace korvel::registry
