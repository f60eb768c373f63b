#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture one picture pixel to one device pixel, with no border,
// scaling or scroll bars, and reports double-clicks on it. The picture is
// decoded when first painted and can be let go while nobody can see it.
class PictureView : public QWidget
{
    Q_OBJECT

public:
    PictureView(const QString &path, QWidget *parent);

    // Frees the decoded picture; the next paint decodes it again.
    void releasePicture() { m_picture = QImage(); }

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
    QImage m_picture;
};
