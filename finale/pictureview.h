#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture one picture pixel to one device pixel, with no border,
// scaling or scroll bars, and reports double-clicks on it.
class PictureView : public QWidget
{
    Q_OBJECT

public:
    PictureView(const QString &path, QWidget *parent);

    QSize pictureSize() const { return m_picture.size(); }

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitToDevicePixels();

    QImage m_picture;
};
