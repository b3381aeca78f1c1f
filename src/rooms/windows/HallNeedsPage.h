#pragma once

#include "rooms/HallNeeds.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace korvel::rooms::hallNeedsNames {

inline const QString hall = QStringLiteral("ozel_salon_yeri");
inline const QString doorSide = QStringLiteral("kapi_tarafi");
inline const QString forArranged = QStringLiteral("ozel_salon");
inline const QString note = QStringLiteral("salon_notu");
inline const QString saveButton = QStringLiteral("ozel_kaydet");

} // namespace korvel::rooms::hallNeedsNames

namespace korvel::rooms {

// The "Özel Düzenleme" page of the halls window: a hall's door side, and
// whether it is kept for arranged students with the note its lists print.
// The window reads and stores; the page only holds the controls.
class HallNeedsPage final : public QWidget
{
    Q_OBJECT

public:
    explicit HallNeedsPage(QWidget *parent = nullptr);

    QComboBox *hall() const { return m_hall; }
    QPushButton *saveButton() const { return m_save; }

    // Keeps the chosen hall where it is still listed.
    void listHalls(const QStringList &places);
    void showNeeds(const HallNeeds &needs);
    HallNeeds needs() const;

private:
    QComboBox *m_hall;
    QComboBox *m_doorSide;
    QCheckBox *m_forArranged;
    QLineEdit *m_note;
    QPushButton *m_save;
};

} // namespace korvel::rooms
