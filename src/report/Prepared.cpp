/*
 * Searches a prepared sheet by name or by exact text. The results point into the sheet's own list,
 * so they hold only while that list is neither changed nor destroyed.
 */
#include "report/Prepared.h"

namespace korvel::report {

QList<const Primitive *> PreparedPage::named(const QString &name) const
{
    QList<const Primitive *> out;
    for (const Primitive &p : primitives) {
        if (p.name == name)
            out.append(&p);
    }
    return out;
}

const Primitive *PreparedPage::findText(const QString &text) const
{
    for (const Primitive &p : primitives) {
        if (p.kind == PrimitiveKind::Text && p.text == text)
            return &p;
    }
    return nullptr;
}

} // namespace korvel::report
