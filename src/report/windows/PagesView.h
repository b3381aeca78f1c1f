#pragma once

#include "report/Prepared.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QWidget>

namespace korvel::report {

// Every sheet one below the other at one zoom; only the sheets in sight are
// drawn, so long runs scroll smoothly.
class PagesView : public QWidget
{
    Q_OBJECT

public:
    explicit PagesView(const PreparedReport &prepared, QWidget *parent = nullptr);

    void setZoom(qreal zoom);
    qreal zoom() const { return m_zoom; }
    // The zoom at which the widest sheet fills this width.
    qreal zoomForWidth(int width) const;
    // The sheet shown at this height of the view (from 0).
    int pageAt(int y) const;
    int pageTop(int page) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize pageSize(int page) const;
    const QImage &picture(int page);
    void relayout();

    const PreparedReport &m_prepared;
    qreal m_zoom = 1.0;
    QList<int> m_tops;
    QHash<int, QImage> m_pictures;
};

} // namespace korvel::report
