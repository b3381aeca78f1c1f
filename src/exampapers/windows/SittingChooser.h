#pragma once

#include "examweek/Sittings.h"

#include <QObject>

class QComboBox;
class QLabel;

namespace korvel::prints {
struct HeaderControls;
}

namespace korvel::exampapers {

namespace sittingChooserNames {
inline const QString list = QStringLiteral("oturum");
}

// "Oturum" of the exam-paper windows: a sitting of the exam calendar, whose
// exams then give the lessons, the term, the exam and the date in place of
// typing. Its first entry chooses none, and the window is typed as before.
class SittingChooser final : public QObject
{
    Q_OBJECT

public:
    explicit SittingChooser(QObject *parent = nullptr);

    QComboBox *list() const { return m_list; }
    QLabel *label() const { return m_label; }

    // The on-show fill from the calendar; the sitting chosen before stays
    // chosen while it is there.
    void fill(store::Store &store);
    // The chosen sitting, or nothing.
    const examweek::Sitting *chosen() const;

    // Sets the term, the exam and the date of the header from the sitting
    // (its first exam); returns what could not be set, empty when all was.
    QString fillHeader(const prints::HeaderControls &header) const;

signals:
    // The user chose a sitting (not the empty entry).
    void sittingChosen();

private:
    QComboBox *m_list;
    QLabel *m_label;
    QList<examweek::Sitting> m_sittings;
};

// Chooses the entry of the list, adding it at the end of a list that does
// not offer it; an empty text chooses nothing.
void chooseOrAdd(QComboBox *list, const QString &text);

} // namespace korvel::exampapers
