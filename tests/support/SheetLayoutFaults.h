#pragma once

#include "report/Prepared.h"
#include "report/SheetCheck.h"

#include <QString>
#include <QStringList>

namespace korvel::testing {

// What a reader would see wrong on a sheet: a text cut or set below the
// readable size, or two boxes drawn over each other (texts, pictures,
// document views; a text by the part its insets leave, a picture that fills
// the sheet's width as the background). One line each.
inline QStringList sheetLayoutFaults(const report::PreparedPage &sheet)
{
    using namespace Qt::StringLiterals;
    using report::PrimitiveKind;
    QStringList faults;
    QList<const report::Primitive *> boxes;
    const qreal sheetWidth = sheet.setup.printableRect().width();
    for (const report::Primitive &p : sheet.primitives) {
        const bool text = p.kind == PrimitiveKind::Text && !p.text.trimmed().isEmpty();
        if (text && p.textCut)
            faults.append(u"cut: "_s + p.text + u" | "_s + p.lines.join(u'|'));
        if (text && p.style.fontSize < report::readableFontSize - 0.01)
            faults.append(u"below 6 pt: "_s + p.text + u" at "_s + QString::number(p.style.fontSize));
        const bool background = p.kind == PrimitiveKind::Picture && p.box.width() >= sheetWidth - 1;
        if (text || p.kind == PrimitiveKind::DocumentView || (p.kind == PrimitiveKind::Picture && !background))
            boxes.append(&p);
    }
    const auto area = [](const report::Primitive *p) {
        return p->kind == PrimitiveKind::Text ? p->box.adjusted(p->style.insetLeft, 0, -p->style.insetRight, 0)
                                              : p->box;
    };
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        for (qsizetype j = i + 1; j < boxes.size(); ++j) {
            const QRectF common = area(boxes[i]).intersected(area(boxes[j]));
            if (common.width() > 0.6 && common.height() > 0.6)
                faults.append(u"over each other: \""_s + boxes[i]->name + boxes[i]->text.left(30) + u"\" and \""_s
                    + boxes[j]->name + boxes[j]->text.left(30) + u'"');
        }
    }
    return faults;
}

} // namespace korvel::testing
