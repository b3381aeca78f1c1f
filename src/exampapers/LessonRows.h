#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::exampapers {

// One row of the selective print's lesson list: what a class writes.
struct LessonRow
{
    QString className; // with its "/"
    QString lesson;
    QString paper; // "A4" or "A3"
    QString exam; // a `yazili_no` text
    QString duration; // "40 dk"
};

// The lessons of `ders_adi`, in order.
QStringList selectiveLessonItems();
// The papers of `kagit`.
QStringList lessonPaperItems();
inline const QString bookletPaper = QStringLiteral("A3");

// The lesson list: one row per class at most. It lives as long as the program runs.
class LessonRows
{
public:
    // Appends a row for each class, in order, that has none yet; the classes
    // already listed are returned, in order, and left as they are.
    QStringList add(const QStringList &classes, const QString &lesson, const QString &paper, const QString &exam,
        const QString &duration);
    void remove(int index);
    void clear() { m_rows.clear(); }

    // The row of the class; nullptr when it has none.
    const LessonRow *rowOf(const QString &className) const;
    const QList<LessonRow> &rows() const { return m_rows; }

private:
    QList<LessonRow> m_rows;
};

// " sınıfı kayıtlı olduğu için eklenmedi." after the class name.
QString alreadyListedMessage(const QString &className);

} // namespace korvel::exampapers
