#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

// Shows a picture one picture pixel to one device pixel, with no border,
// scaling or scroll bars, and reports double-clicks on it. The picture is
// never held decoded: each paint decodes the bands of rows it covers, one
// at a time, and draws each as it comes.
class PictureView : public QWidget
{
    Q_OBJECT

public:
    PictureView(const QString &path, QWidget *parent);

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitToDevicePixels();

    const QString m_path;
    const QSize m_pictureSize;
};
