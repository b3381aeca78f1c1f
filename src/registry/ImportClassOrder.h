#pragma once

#include <QString>

namespace korvel::registry {

// Class captions in ascending text order, character by character (so 10/A
// comes before 9/A). Letters follow the Turkish alphabet (C, Ç, D ... I, İ
// ... S, Ş ... U, Ü), as E-Okul lists the classes; other characters go by
// their character code.
bool classCaptionLess(const QString &a, const QString &b);

} // namespace korvel::registry
