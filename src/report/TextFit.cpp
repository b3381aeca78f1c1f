/*
 * Finds the size and line breaks at which a text fits its box, without painting anything. Measure
 * wraps a font at one size, wrapAtWords() breaks the paragraphs with it, and blockHeight() tells
 * how high the result is. fitText() tries the sizes from large to small and cuts the text at the
 * smallest if none fits. The other functions answer narrower questions with the same measures, so
 * their allowances for width and height have to agree with its own.
 */
#include "report/TextFit.h"

#include "report/TextBlock.h"

#include <QHash>
#include <QImage>
#include <QTextLayout>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace korvel::report {

namespace {

const QString ellipsis = u"…"_s;

// Texts are measured as the painter sets them: design metrics, no hinting,
// on a device of 96 dots per inch, where a report unit is one dot.
const QImage &measuringDevice()
{
    static const QImage device = [] {
        QImage image(8, 8, QImage::Format_RGB32);
        // 3780 dots per metre are 96.01 per inch, which counts as 96, so fontFor() leaves the
        // point size unchanged. The image is there for its resolution only and is not painted on.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return device;
}

class Measure
{
public:
    Measure(TextStyle style, qreal size)
        : m_font([&] {
            style.fontSize = size;
            return fontFor(style, &measuringDevice());
        }())
    {
        // One line height, taken from this probe, stands for all lines of this size. The huge line
        // width keeps the probe from breaking.
        QTextLayout probe(u"Ag"_s, m_font, const_cast<QImage *>(&measuringDevice()));
        probe.beginLayout();
        QTextLine line = probe.createLine();
        line.setLineWidth(1e6);
        probe.endLayout();
        m_lineHeight = line.height();
    }

    qreal width(const QString &line) const
    {
        QTextLayout layout(line, m_font, const_cast<QImage *>(&measuringDevice()));
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine textLine = layout.createLine();
        textLine.setLineWidth(1e6);
        layout.endLayout();
        return textLine.naturalTextWidth();
    }

    qreal lineHeight() const { return m_lineHeight; }

private:
    QFont m_font;
    qreal m_lineHeight = 0;
};

qreal blockHeight(qsizetype lines, const Measure &measure, const TextStyle &style)
{
    // Gaps lie between lines only: three lines of 15 with a spacing of 2 take 45 + 4 = 49.
    return lines <= 0 ? 0 : lines * measure.lineHeight() + (lines - 1) * style.lineSpacing;
}

QString withoutTrailingBlanks(QString line)
{
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

// Greedy wrap at blanks; false when a single word is wider than the line.
// Blanks inside a line stay as typed ("I.  YAZILI" keeps its two); a line
// neither starts nor ends with the blanks it was broken at.
bool wrapAtWords(const QStringList &paragraphs, qreal width, const Measure &measure, QStringList &lines)
{
    bool fits = true;
    lines.clear();
    for (const QString &paragraph : paragraphs) {
        QString line;
        bool started = false;
        // Splitting at each blank turns a double blank into an empty word: "I.", "", "YAZILI".
        // Joining them with blanks restores both. An empty paragraph still yields one empty line,
        // so blank lines count towards the height.
        for (const QString &word : paragraph.split(u' ')) {
            if (!started) {
                if (word.isEmpty())
                    continue;
                line = word;
                started = true;
            } else if (const QString longer = line + u' ' + word; measure.width(longer) <= width) {
                line = longer;
            } else {
                lines.append(withoutTrailingBlanks(line));
                line = word;
                // When the break falls on an empty word, the line has not started yet, so the
                // blanks that follow are dropped too.
                started = !word.isEmpty();
            }
            // The wrap goes on after a word that is too wide, because fitText() needs the complete
            // lines when it has to cut.
            if (measure.width(line) > width)
                fits = false;
        }
        lines.append(withoutTrailingBlanks(line));
    }
    return fits;
}

QString elided(QString line, qreal width, const Measure &measure)
{
    // If not even one character fits beside it, the ellipsis is returned alone.
    while (!line.isEmpty() && measure.width(line + ellipsis) > width)
        line.chop(1);
    return line.trimmed() + ellipsis;
}

QList<qreal> sizesToTry(const TextStyle &style)
{
    QList<qreal> sizes{style.fontSize};
    // Starts at the next half point below the font size: 10 gives 9.5, and 10.3 gives 10. With a
    // floor of 6 the list runs 10, 9.5 down to 6.5, then 6. A floor at or above the font size
    // leaves that size alone, so the list is never empty and its last entry is the smallest.
    for (qreal size = std::ceil(style.fontSize * 2 - 1) / 2; size > style.shrinkFloor; size -= 0.5)
        sizes.append(size);
    if (style.shrinkFloor < style.fontSize)
        sizes.append(style.shrinkFloor);
    return sizes;
}

} // namespace

FittedText fitText(const QString &text, const QRectF &box, const TextStyle &style)
{
    QString normal = text;
    normal.replace(u"\r\n"_s, u"\n"_s);
    const QStringList paragraphs = normal.split(u'\n');
    const QRectF area = textArea(box, style);
    // What the measuring device sets a hair narrower than a printer may. The
    // line height holds room below the baseline that capitals leave empty, so
    // the gaps above and below may take it.
    const qreal width = area.width() - 0.5;
    const qreal height = box.height() + 0.01;
    const QList<qreal> sizes = sizesToTry(style);

    // Without word wrap the lines are first kept as typed, at every size down to the floor. Only
    // if that fails is the text wrapped after all, so a smaller unwrapped text wins over a larger
    // wrapped one.
    if (!style.wordWrap) {
        for (const qreal size : sizes) {
            const Measure measure(style, size);
            bool fits = blockHeight(paragraphs.size(), measure, style) <= height;
            for (qsizetype i = 0; fits && i < paragraphs.size(); ++i)
                fits = measure.width(paragraphs[i]) <= width;
            if (fits)
                return {size, paragraphs, false};
        }
    }
    QStringList lines;
    for (const qreal size : sizes) {
        const Measure measure(style, size);
        if (wrapAtWords(paragraphs, width, measure, lines) && blockHeight(lines.size(), measure, style) <= height)
            return {size, lines, false};
    }

    const qreal floor = sizes.last();
    const Measure measure(style, floor);
    wrapAtWords(paragraphs, width, measure, lines);
    // At least one line is kept, even in a box too low for it.
    qsizetype kept = lines.size();
    while (kept > 1 && blockHeight(kept, measure, style) > height)
        --kept;
    QStringList out = lines.mid(0, kept);
    for (qsizetype i = 0; i < out.size(); ++i) {
        // When lines are dropped, the next one is joined to the last kept line before eliding, so
        // the text fills the width up to the ellipsis. Other lines are elided only where a single
        // word is too wide.
        const bool last = i == out.size() - 1 && kept < lines.size();
        if (last || measure.width(out[i]) > width)
            out[i] = elided(last ? out[i] + u' ' + lines[kept] : out[i], width, measure);
    }
    return {floor, out, true};
}

// A sheet asks this of every desk in the same few styles: their measures are
// made once.
const Measure &measureAt(const TextStyle &style, qreal size)
{
    thread_local QHash<QString, std::shared_ptr<Measure>> measures;
    // The key holds the style values that fontFor() uses; one added there must be added here, or
    // styles would share a wrong measure. The shared pointer keeps each Measure in place when the
    // hash grows, and entries are not removed, so the returned reference holds for the life of the
    // thread.
    const QString key = u"%1|%2|%3|%4"_s.arg(style.fontFamily).arg(size).arg(style.bold).arg(style.italic);
    std::shared_ptr<Measure> &measure = measures[key];
    if (!measure)
        measure = std::make_shared<Measure>(style, size);
    return *measure;
}

bool fitsAtFloor(const QString &text, const QRectF &box, const TextStyle &style)
{
    QString normal = text;
    normal.replace(u"\r\n"_s, u"\n"_s);
    const Measure &measure = measureAt(style, sizesToTry(style).last());
    const qreal width = textArea(box, style).width() - 0.5;
    const qreal height = box.height() + 0.01;
    // A single line that fits as it stands needs no wrapping, which spares measuring it word by
    // word.
    if (!normal.contains(u'\n') && blockHeight(1, measure, style) <= height && measure.width(normal) <= width)
        return true;
    QStringList lines;
    return wrapAtWords(normal.split(u'\n'), width, measure, lines)
        && blockHeight(lines.size(), measure, style) <= height;
}

qreal textWidth(const QString &line, const TextStyle &style)
{
    return Measure(style, style.fontSize).width(line);
}

qreal heightAtFloor(const QString &text, qreal boxWidth, const TextStyle &style)
{
    QString normal = text;
    normal.replace(u"\r\n"_s, u"\n"_s);
    // Only the width of this box is used; the height of 100 has no effect.
    const qreal width = textArea(QRectF(0, 0, boxWidth, 100), style).width() - 0.5;
    // A floor of 0 means no shrinking and so the full size; a floor above the font size does not
    // enlarge the text.
    const Measure measure(style, style.shrinkFloor > 0 ? std::min(style.shrinkFloor, style.fontSize) : style.fontSize);
    QStringList lines;
    wrapAtWords(normal.split(u'\n'), width, measure, lines);
    // Both vertical gaps are added: two lines of 15 with a spacing of 2 give 32 + 2 = 34.
    // linesHeight() leaves the gaps out.
    return blockHeight(lines.size(), measure, style) + 2 * textGapY;
}

qreal linesHeight(const TextStyle &style, qsizetype lines)
{
    return blockHeight(lines, Measure(style, style.fontSize), style);
}

} // namespace korvel::report
