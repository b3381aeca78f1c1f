/*
 * Replaces the [name] marks of a text with values in one pass from left to right. lookUp() tries
 * the variables, then the current row, then the page numbers, so a variable can hide a field of
 * the same name.
 */
#include "report/TextFill.h"

namespace korvel::report {

namespace {

bool lookUp(const QString &name, const FillSource &source, QString &value)
{
    if (source.variables) {
        const auto it = source.variables->constFind(name);
        if (it != source.variables->constEnd()) {
            value = *it;
            return true;
        }
    }
    // The default row of -1, or one past the end, leaves the fields unknown.
    if (source.rows && source.row >= 0 && source.row < source.rows->recordCount()
        && source.rows->columnIndex(name) >= 0) {
        value = source.rows->textAt(source.row, name);
        return true;
    }
    // While the page count is 0 both page names stay as written.
    if (source.pageCount > 0 && (name == pageNumberName || name == pageCountName)) {
        value = QString::number(name == pageNumberName ? source.page : source.pageCount);
        return true;
    }
    return false;
}

} // namespace

QString fillText(const QString &text, const FillSource &source)
{
    QString out;
    out.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(u'[', at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u']', open + 1);
        if (close < 0) {
            out += QStringView(text).mid(at);
            break;
        }
        out += QStringView(text).mid(at, open - at);
        QString value;
        if (lookUp(text.mid(open + 1, close - open - 1), source, value)) {
            out += value;
            at = close + 1;
        } else {
            // Only the bracket is copied, and the search goes on right behind it. In "[a [Name]"
            // the first try is "a [Name", which is unknown, and [Name] is still found afterwards.
            out += u'[';
            at = open + 1;
        }
    }
    return out;
}

} // namespace korvel::report
