/*
 * Checks Qt's image readers for ico and jpeg and returns those absent; an empty list means both
 * can be read.
 */
#include "app/imageformats.h"

#include <QImageReader>

QStringList missingImageFormats()
{
    const QList<QByteArray> supported = QImageReader::supportedImageFormats();
    QStringList missing;
    for (const char *format : {"ico", "jpeg"}) {
        if (!supported.contains(format))
            missing << QString::fromLatin1(format);
    }
    return missing;
}
