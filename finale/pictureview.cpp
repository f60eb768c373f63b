#include "finale/pictureview.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

PictureView::PictureView(const QString &path, QWidget *parent)
    : QWidget(parent)
    , m_path(path)
    , m_pictureSize(QImageReader(path).size())
{
    fitToDevicePixels();
}

void PictureView::fitToDevicePixels()
{
    // On a high-dpi screen a logical pixel spans several device pixels, so
    // the widget shrinks in logical pixels to keep the picture unscaled.
    resize((QSizeF(m_pictureSize) / devicePixelRatioF()).toSize());
}

void PictureView::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        m_picture.load(m_path);
    m_picture.setDevicePixelRatio(devicePixelRatioF());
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
