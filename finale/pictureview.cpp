#include "finale/pictureview.h"

#include <QMouseEvent>
#include <QPainter>

PictureView::PictureView(const QString &path, QWidget *parent)
    : QWidget(parent)
    , m_picture(path)
{
    fitToDevicePixels();
}

void PictureView::fitToDevicePixels()
{
    // On a high-dpi screen a logical pixel spans several device pixels, so
    // the widget shrinks in logical pixels to keep the picture unscaled.
    m_picture.setDevicePixelRatio(devicePixelRatioF());
    resize(m_picture.deviceIndependentSize().toSize());
}

void PictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_picture);
}

void PictureView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    emit doubleClicked();
}

void PictureView::showEvent(QShowEvent *event)
{
    // The screen, and so its pixel ratio, is known for sure once shown.
    fitToDevicePixels();
    QWidget::showEvent(event);
}
