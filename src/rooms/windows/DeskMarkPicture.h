#pragma once

#include "rooms/DeskLayout.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

namespace korvel::rooms::deskMarkPictureNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString picture = QStringLiteral("kullanilmayan_siralar");

} // namespace korvel::rooms::deskMarkPictureNames

namespace korvel::rooms {

// The desks of a stored hall drawn as in the halls window's preview, the
// desks out of use grey and crossed; a click on a desk asks to turn it.
class DeskMarkPicture final : public QWidget
{
    Q_OBJECT

public:
    explicit DeskMarkPicture(QWidget *parent = nullptr);

    // Nothing: no hall, or one that cannot be laid out.
    void showHall(const std::optional<DeskLayout> &layout, const QList<int> &outOfUse);

    // The desk under a point of the picture, or 0.
    int seatAt(const QPoint &point) const;
    // The middle of a desk, for a click.
    QPoint centreOf(int seat) const;

signals:
    void deskClicked(int seat);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::optional<DeskLayout> m_layout;
    QList<int> m_outOfUse;
};

} // namespace korvel::rooms
