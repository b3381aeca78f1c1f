/*
 * Supplies the choices for the selective print and keeps its lesson list, in which a class appears
 * at most once. LessonRows::add keeps that rule by asking rowOf before it appends.
 */
#include "exampapers/LessonRows.h"

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

QStringList selectiveLessonItems()
{
    return {u"MATEMATİK"_s, u"BİYOLOJİ"_s, u"ALMANCA"_s, u"TÜRK EDEBİYATI"_s, u"GEOMETRİ"_s, u"ANALİTİK GEOMETRİ"_s,
        u"COĞRAFYA"_s, u"FELSEFE"_s, u"DİN KÜLTÜRÜ ve AHLAK BİLGİSİ"_s, u"KİMYA"_s, u"PSİKOLOJİ"_s, u"İNGİLİZCE"_s,
        u"DİL VE ANLATIM"_s, u"FİZİK"_s, u"TARİH"_s, u"ÇAĞDAŞ TÜRK VE DÜNYA TARİHİ İNKILAP"_s,
        u"BİLGİ VE İLETİŞİM TEKNOLOJİSİ"_s, u"SAĞLIK BİLGİSİ"_s, u"MİLLİ GÜVENLİK"_s, u"TRAFİK"_s,
        u"TC. INKILAP TARİHİ"_s, u"ÇAĞDAŞ TÜRK- DÜNYA TARİHİ"_s, u"SEÇMELİ TARİH"_s, u"DEMOKRASİ VE İNSAN HAKLARI"_s,
        u"MANTIK"_s, u"DİKSİYON VE HİTABET"_s};
}

QStringList lessonPaperItems()
{
    return {u"A4"_s, bookletPaper};
}

QStringList LessonRows::add(const QStringList &classes, const QString &lesson, const QString &paper,
    const QString &exam, const QString &duration)
{
    QStringList refused;
    for (const QString &className : classes) {
        // Rows appended earlier in this call count too: "9/A" given twice to an empty list adds
        // one row and returns one "9/A".
        if (rowOf(className)) {
            refused.append(className);
            continue;
        }
        m_rows.append({className, lesson, paper, exam, duration});
    }
    return refused;
}

void LessonRows::remove(int index)
{
    // An index outside the list, such as -1, is ignored.
    if (index >= 0 && index < m_rows.size())
        m_rows.removeAt(index);
}

// The names must match exactly, including case. The pointer leads into the list itself, so don't
// keep it across add, remove or clear.
const LessonRow *LessonRows::rowOf(const QString &className) const
{
    for (const LessonRow &row : m_rows) {
        if (row.className == className)
            return &row;
    }
    return nullptr;
}

QString alreadyListedMessage(const QString &className)
{
    return className + u" sınıfı kayıtlı olduğu için eklenmedi."_s;
}

} // namespace korvel::exampapers
