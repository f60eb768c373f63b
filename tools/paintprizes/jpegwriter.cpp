/*
 * Compresses a QImage into JPEG bytes in memory with libjpeg. The order of calls matters:
 * jpeg_set_defaults needs the input colour space and overwrites sampling and restart settings, so
 * those follow it, and extra markers fit only between jpeg_start_compress and the first scanline.
 */
#include "jpegwriter.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

QByteArray encodeJpeg(const QImage &image, const JpegSettings &settings)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    // The default error manager prints and exits, which is the right outcome for a build tool.
    jpeg_error_mgr errorManager{};
    jpeg_compress_struct cinfo{};
    cinfo.err = jpeg_std_error(&errorManager);
    jpeg_create_compress(&cinfo);

    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);

    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo); // YCbCr, JFIF header, baseline Huffman tables
    jpeg_set_quality(&cinfo, settings.quality, TRUE);

    // Chroma factors stay at 1, so a luma factor of 2 shares one chroma sample among four pixels
    // and makes an MCU 16 pixels high; with 1 it is 8, so restartInRows = 1 then means a marker
    // every 8 pixel rows.
    const int lumaFactor = settings.sampling == ChromaSampling::Quarter ? 2 : 1;
    cinfo.comp_info[0].h_samp_factor = lumaFactor;
    cinfo.comp_info[0].v_samp_factor = lumaFactor;
    for (int chroma = 1; chroma < 3; ++chroma) {
        cinfo.comp_info[chroma].h_samp_factor = 1;
        cinfo.comp_info[chroma].v_samp_factor = 1;
    }
    cinfo.restart_in_rows = settings.restartInRows;

    jpeg_start_compress(&cinfo, TRUE);
    for (const JpegMarker &marker : settings.markers) {
        jpeg_write_marker(&cinfo, marker.code, reinterpret_cast<const JOCTET *>(marker.data.constData()),
                          unsigned(marker.data.size()));
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg takes non-const rows but only reads them.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    const QByteArray encoded(reinterpret_cast<const char *>(buffer), qsizetype(size));
    // jpeg_destroy_compress does not release this malloc'd output buffer; the QByteArray above
    // holds its own copy.
    std::free(buffer);
    return encoded;
}
