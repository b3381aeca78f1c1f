#pragma once

#include <QToolButton>

namespace korvel::app {

// A large ribbon button: icon above a caption that wraps onto two lines, so
// long Turkish captions show whole instead of being elided.
class RibbonButton final : public QToolButton
{
    Q_OBJECT

public:
    explicit RibbonButton(const QString &caption, const QIcon &icon, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Where the caption is drawn, and the room the wrapped caption needs in it.
    QRect captionRect() const;
    QRect captionNeeds() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace korvel::app
