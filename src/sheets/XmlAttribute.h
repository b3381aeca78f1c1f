#pragma once

#include <QStringView>
#include <QXmlStreamAttributes>

namespace korvel::sheets {

// An attribute by its local name, whatever prefix the document gave it;
// a null view when the element has none.
inline QStringView attribute(const QXmlStreamAttributes &attributes, QStringView localName)
{
    for (const QXmlStreamAttribute &candidate : attributes) {
        if (candidate.name() == localName)
            return candidate.value();
    }
    return {};
}

} // namespace korvel::sheets
