/*
 * Turns the raw text of an HTML cell into the text shown. decodeEntities replaces character
 * references in one pass from left to right, trying numeric or named lookup by the sign after the
 * ampersand; shownCellText settles lines and white space. Neither keeps state between calls.
 */
#include "sheets/HtmlText.h"

#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

QString namedEntity(QStringView name)
{
    static const QHash<QString, QChar> entities{
        {u"amp"_s, u'&'},
        {u"lt"_s, u'<'},
        {u"gt"_s, u'>'},
        {u"quot"_s, u'"'},
        {u"apos"_s, u'\''},
        {u"nbsp"_s, QChar(0x00A0)},
        {u"ccedil"_s, QChar(0xE7)},
        {u"Ccedil"_s, QChar(0xC7)},
        {u"ouml"_s, QChar(0xF6)},
        {u"Ouml"_s, QChar(0xD6)},
        {u"uuml"_s, QChar(0xFC)},
        {u"Uuml"_s, QChar(0xDC)},
        {u"gbreve"_s, QChar(0x11F)},
        {u"Gbreve"_s, QChar(0x11E)},
        {u"scedil"_s, QChar(0x15F)},
        {u"Scedil"_s, QChar(0x15E)},
        {u"inodot"_s, QChar(0x131)},
        {u"imath"_s, QChar(0x131)},
        {u"Idot"_s, QChar(0x130)},
    };
    const auto found = entities.constFind(name.toString());
    return found == entities.cend() ? QString() : QString(*found);
}

QString numericEntity(QStringView digits)
{
    bool ok = false;
    const bool hex = digits.startsWith(u'x') || digits.startsWith(u'X');
    const uint code = hex ? digits.mid(1).toUInt(&ok, 16) : digits.toUInt(&ok, 10);
    // Empty means no such character: decodeEntities then leaves the reference as it was written.
    if (!ok || code == 0 || code > 0x10FFFF)
        return {};
    const char32_t character = code;
    // Codes above 0xFFFF become two QChars, so the result is a string and not one QChar.
    return QString::fromUcs4(&character, 1);
}

} // namespace

QString decodeEntities(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype end = text[i] == u'&' ? text.indexOf(u';', i) : -1;
        // The semicolon must follow within 10 places, with something in between: "&gbreve;" has it
        // at 7, while "&;" and a lone "&" are copied as they are.
        if (end > i + 1 && end - i <= 10) {
            const QStringView name = text.mid(i + 1, end - i - 1);
            const QString replaced = name.startsWith(u'#') ? numericEntity(name.mid(1)) : namedEntity(name);
            if (!replaced.isEmpty()) {
                // Replaced text is not scanned again, so "&amp;lt;" gives "&lt;" and not "<".
                out += replaced;
                i = end + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

QString shownCellText(const QString &raw)
{
    // Split first, because simplified() turns line ends of the source into spaces; only the marks
    // may become line breaks.
    QStringList lines = raw.split(lineBreakMark);
    for (QString &line : lines)
        line = line.simplified();
    return lines.join(u'\n').trimmed();
}

} // namespace korvel::sheets
