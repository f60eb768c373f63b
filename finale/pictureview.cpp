#include "finale/pictureview.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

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

void PictureView::paintEvent(QPaintEvent *event)
{
    // A whole picture decoded is megabytes; a band of its rows is a fraction
    // of that. A reader decodes the rows above its band too, so the bands
    // stay few.
    constexpr int bandRows = 128;
    const qreal ratio = devicePixelRatioF();
    const QRect exposed = event->rect();
    const int firstRow = qFloor(exposed.top() * ratio);
    const int endRow = qMin(qCeil((exposed.bottom() + 1) * ratio), m_pictureSize.height());
    QPainter painter(this);
    for (int top = firstRow - firstRow % bandRows; top < endRow; top += bandRows) {
        QImageReader reader(m_path);
        reader.setClipRect(QRect(0, top, m_pictureSize.width(), qMin(bandRows, m_pictureSize.height() - top)));
        QImage band = reader.read();
        band.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(0, top / ratio), band);
    }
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
