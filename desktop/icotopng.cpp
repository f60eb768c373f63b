// Writes the 32x32 image of the program's Windows icon as a PNG for the
// desktop's icon theme, so both show the same pixels.
// Usage: icotopng ICO PNG

#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: icotopng ICO PNG\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "ico");
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "icotopng: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    if (image.size() != QSize(32, 32)) {
        std::fprintf(stderr, "icotopng: %s: not a 32x32 icon\n", argv[1]);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "png")) {
        std::fprintf(stderr, "icotopng: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
