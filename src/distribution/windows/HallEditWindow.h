#pragma once

#include "distribution/HallSheets.h"
#include "distribution/HandChanges.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace korvel::distribution::hallEditNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString undoButton = QStringLiteral("geri_al");
inline const QString audit = QStringLiteral("komsu_denetimi");
inline const QString changes = QStringLiteral("degisiklikler");

} // namespace korvel::distribution::hallEditNames

namespace korvel::distribution {

class SeatBoard;

// "Salon Düzenle": seats changed by hand after a distribution. The hall is
// drawn as its seating-plan sheet; a student dragged onto a free desk moves
// there, onto another student they change places; the neighbour audit
// follows every change, and the changes can be undone while the window is open.
class HallEditWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    HallEditWindow(ui::Services &services, distribution::HallSheets &sheets, QWidget *parent = nullptr);

    void dropStudent(int fromSeat, int toSeat);
    void moveToOtherHall();
    void addChosenStudent();
    void removeChosenStudent();
    void undoLastChange();
    void showHall();
    void listHalls();

    // The seating-plan sheet the board shows, as prepared.
    const report::PreparedReport &preparedSheet() const { return m_sheet.prepared(); }

protected:
    void refreshOnShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply(const distribution::HandChange &change);
    void chooseDesk(int seat);
    // 0 or less: the whole board in the window, and again when it is resized.
    void zoomBoard(qreal zoom);
    void showAudit();
    QString distributionName() const;
    QString hallName() const;

    distribution::HallSheets &m_sheets;
    QComboBox *m_distribution;
    QComboBox *m_hall;
    QComboBox *m_otherHall;
    QPushButton *m_moveButton;
    QComboBox *m_lateStudent;
    QPushButton *m_addButton;
    QPushButton *m_removeButton;
    QPushButton *m_undoButton;
    QListWidget *m_changes;
    QLabel *m_audit;
    QLabel *m_chosenDesk;
    QLabel *m_outOfDate;
    QScrollArea *m_boardArea;
    SeatBoard *m_board;
    QPushButton *m_fitButton;
    QPushButton *m_zoomInButton;
    QPushButton *m_zoomOutButton;
    bool m_fitting = true;

    report::Report m_sheet;
    QList<std::pair<QString, distribution::HandChange>> m_done; // by distribution, newest last
};

} // namespace korvel::distribution
