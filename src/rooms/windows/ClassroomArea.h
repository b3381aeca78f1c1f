#pragma once

#include <QWidget>

class QLabel;

namespace korvel::rooms {

// A classroom's drawing area: the "Tahta" bar across its top, the desks or
// number boxes below it, placed by pixel.
class ClassroomArea : public QWidget
{
    Q_OBJECT

public:
    explicit ClassroomArea(QWidget *parent = nullptr);

    // As big as its contents need: a scroll area then shows no bar it does not need.
    QSize sizeHint() const override { return minimumSize(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Grows the area so that a child at this top-left shows whole.
    void makeRoomFor(QPoint topLeft, QSize size);

private:
    QLabel *m_board;
};

} // namespace korvel::rooms
