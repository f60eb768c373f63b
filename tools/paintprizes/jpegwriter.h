#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

// An extra segment written right after the JFIF header, e.g. APP12 (0xEC) or COM (0xFE).
struct JpegMarker {
    int code = 0;
    QByteArray data;
};

enum class ChromaSampling {
    Quarter, // 4:2:0, luma 2x2 against one chroma sample
    Full,    // 4:4:4, every component 1x1
};

// Baseline sequential JFIF with Huffman coding; only the listed choices vary per picture.
struct JpegSettings {
    ChromaSampling sampling = ChromaSampling::Quarter;
    int quality = 90;
    int restartInRows = 0; // MCU rows between restart markers; 0 writes none
    std::vector<JpegMarker> markers;
};

QByteArray encodeJpeg(const QImage &image, const JpegSettings &settings);
