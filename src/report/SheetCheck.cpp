/*
 * Goes over prepared pages and gathers Turkish messages about what may be lost or unreadable in
 * print. Each primitive passes three independent tests: its box against the printable area, the
 * size of its text, and its cut flag. One primitive can therefore add up to three messages, and
 * they come out in the order of the pages and of the primitives on them.
 */
#include "report/SheetCheck.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace korvel::report {

namespace {

// Room for the rounding of positions computed in millimetres.
constexpr qreal tolerance = 0.01;

QString shortened(const QString &text)
{
    // Line breaks and runs of blanks become single blanks first, so the quoted text stays on one
    // line. A text of 41 characters becomes 39 and the ellipsis, 40 in all.
    QString oneLine = text.simplified();
    return oneLine.size() > 40 ? oneLine.left(39) + u'…' : oneLine;
}

QString objectTitle(const Primitive &p)
{
    if (!p.name.isEmpty())
        return u"\"%1\" nesnesi"_s.arg(p.name);
    switch (p.kind) {
    case PrimitiveKind::Text:
        return p.text.isEmpty() ? u"Boş bir yazı kutusu"_s : u"\"%1\" yazısı"_s.arg(shortened(p.text));
    case PrimitiveKind::Picture:
        return u"Bir resim"_s;
    case PrimitiveKind::Rectangle:
        return u"Bir kutu"_s;
    case PrimitiveKind::DocumentView:
        return u"Bir belge görünümü"_s;
    }
    return {};
}

bool inside(const QRectF &box, const QSizeF &area)
{
    return box.left() >= -tolerance && box.top() >= -tolerance && box.right() <= area.width() + tolerance
        && box.bottom() <= area.height() + tolerance;
}

} // namespace

QStringList sheetProblems(const QList<PreparedPage> &pages, int firstNumber)
{
    QStringList problems;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const PreparedPage &page = pages[i];
        // Only the size is taken, because inside() compares with an area starting at 0, 0: boxes
        // count from the corner of the printable area, not of the paper.
        const QSizeF area = page.setup.printableRect().size();
        const int number = firstNumber + int(i);
        for (const Primitive &p : page.primitives) {
            if (!inside(p.box, area)) {
                problems.append(
                    u"Sayfa %1: %2 kağıdın yazdırılabilir alanının dışına taşıyor."_s.arg(number).arg(objectTitle(p)));
            }
            // Blank text has nothing to read and is passed over. The tolerance puts the limit at
            // 5.99 points, so a 6 that picked up a rounding error raises no message.
            if (p.kind == PrimitiveKind::Text && !p.text.trimmed().isEmpty()
                && p.style.fontSize < readableFontSize - tolerance) {
                problems.append(u"Sayfa %1: \"%2\" yazısı %3 puntoya küçüldü; %4 puntonun altındaki yazı "
                                "okunamayabilir."_s.arg(number)
                                    .arg(shortened(p.text))
                                    .arg(QLocale(QLocale::Turkish).toString(p.style.fontSize, 'g', 3))
                                    .arg(int(readableFontSize)));
            }
            if (p.textCut) {
                problems.append(
                    u"Sayfa %1: \"%2\" yazısı kutusuna sığmadı, sonu kesildi."_s.arg(number).arg(shortened(p.text)));
            }
        }
    }
    return problems;
}

} // namespace korvel::report
