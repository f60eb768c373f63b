// Checks that every window icon is a single 32x32, 16-colour Windows icon
// with a transparency mask, and that Qt can load it.

#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

#include <array>

namespace {

// clang-format off
const QStringList iconNames = {
    "program",   "loading",   "question2", "question3", "question4",
    "question5", "question6", "question8", "question12", "prize1",
    "prize2",    "prize3",    "end",
};
// clang-format on

// The standard 16-colour Windows palette, as 0xRRGGBB.
constexpr std::array<quint32, 16> windowsPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

constexpr int iconSize = 32;
constexpr int iconDirSize = 6 + 16;
constexpr int infoHeaderSize = 40;
constexpr int paletteSize = 16 * 4;
// Two pixels share a byte, so 32 * 32 / 2 = 512. A row takes 16 bytes, already a multiple of four,
// so there is no row padding to count.
constexpr int xorBytes = iconSize * iconSize / 2;
constexpr int andRowBytes = 4;
constexpr int andBytes = andRowBytes * iconSize;
constexpr int pixelOffset = infoHeaderSize + paletteSize; // from the start of the DIB

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/resources/icons/%1.ico").arg(name);
}

// A file that cannot be opened gives an empty array, so callers check the size before indexing
// into it.
QByteArray readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Works at unaligned offsets but checks no bounds: the caller must know that the bytes exist.
quint16 u16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void hasWindowsIconFormat_data();
    void hasWindowsIconFormat();
    void loadsWithQt_data();
    void loadsWithQt();
    void designsDiffer();
};

void TestIcons::hasWindowsIconFormat_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &name : iconNames)
        QTest::newRow(qPrintable(name)) << resourcePath(name);
}

void TestIcons::hasWindowsIconFormat()
{
    QFETCH(QString, path);
    const QByteArray ico = readResource(path);
    // The directory reads below reach byte 21, so 22 bytes must exist first. A failed QVERIFY2 or
    // QCOMPARE returns from the function, so each check guards the reads after it.
    QVERIFY2(ico.size() >= iconDirSize, "missing or truncated icon");

    // ICONDIR and its single ICONDIRENTRY
    QCOMPARE(u16(ico, 0), quint16(0));
    QCOMPARE(u16(ico, 2), quint16(1));
    QCOMPARE(u16(ico, 4), quint16(1));
    QCOMPARE(quint8(ico[6]), quint8(iconSize));
    QCOMPARE(quint8(ico[7]), quint8(iconSize));
    QCOMPARE(quint8(ico[8]), quint8(16));
    QCOMPARE(u16(ico, 10), quint16(1));
    QCOMPARE(u16(ico, 12), quint16(4));
    const quint32 bytesInRes = u32(ico, 14);
    const quint32 dibOffset = u32(ico, 18);
    // The 64-bit sum cannot wrap round to a false match. Together with the next check it leaves 40
    // + 64 + 512 + 128 = 744 bytes from dibOffset to the end, which keeps the fixed offsets into
    // dib in range.
    QCOMPARE(qint64(dibOffset) + bytesInRes, qint64(ico.size()));
    // The XOR and the AND bitmap must both be there in full.
    QCOMPARE(bytesInRes, quint32(pixelOffset + xorBytes + andBytes));

    const QByteArray dib = ico.mid(int(dibOffset));
    QCOMPARE(u32(dib, 0), quint32(infoHeaderSize));
    QCOMPARE(qint32(u32(dib, 4)), iconSize);
    // The height counts the colour and mask bitmaps together, hence 64. Being positive, it means
    // bottom-up rows: y = 0 below is the lowest row.
    QCOMPARE(qint32(u32(dib, 8)), 2 * iconSize);
    QCOMPARE(u16(dib, 12), quint16(1));
    QCOMPARE(u16(dib, 14), quint16(4));
    QCOMPARE(u32(dib, 16), quint32(0));
    // Zero means the full palette for the bit depth, 2^4 = 16 entries.
    const quint32 coloursUsed = u32(dib, 32);
    QVERIFY2(coloursUsed == 0 || coloursUsed == 16, "palette is not 16 colours");

    for (int i = 0; i < 16; ++i) {
        // An RGBQUAD is stored blue, green, red, 0: read little-endian it is 0x00RRGGBB.
        const quint32 rgbQuad = u32(dib, infoHeaderSize + 4 * i);
        // Hex text makes a failure print readable colours. A non-zero fourth byte fails as well.
        QCOMPARE(QString::number(rgbQuad, 16), QString::number(windowsPalette[std::size_t(i)], 16));
    }

    // Transparent pixels need colour 0, or the XOR pass would tint the background.
    int transparent = 0;
    for (int y = 0; y < iconSize; ++y) {
        for (int x = 0; x < iconSize; ++x) {
            // The top bit is the leftmost pixel. For x = 10, y = 1 the byte is 104 + 512 + 4 + 1 =
            // 621 and the bit is 0x80 >> 2 = 0x20.
            const int maskByte = quint8(dib[pixelOffset + xorBytes + y * andRowBytes + x / 8]);
            if (!(maskByte & (0x80 >> (x % 8))))
                continue;
            ++transparent;
            // The same pixel has its colour in byte 104 + 42 / 2 = 125; an even x takes the high
            // four bits.
            const int colourByte = quint8(dib[pixelOffset + (y * iconSize + x) / 2]);
            const int colour = x % 2 ? colourByte & 0x0F : colourByte >> 4;
            QVERIFY2(
                colour == 0,
                qPrintable(
                    QStringLiteral("transparent pixel %1,%2 has colour %3").arg(x).arg(iconSize - 1 - y).arg(colour)));
        }
    }
    QVERIFY2(transparent > 0, "no transparent pixel");
    QVERIFY2(transparent < iconSize * iconSize, "icon is blank");
}

void TestIcons::loadsWithQt_data()
{
    hasWindowsIconFormat_data();
}

void TestIcons::loadsWithQt()
{
    QFETCH(QString, path);
    QVERIFY2(QImageReader::supportedImageFormats().contains("ico"), "Qt's ico image format plugin is not installed");
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(iconSize, iconSize));
}

void TestIcons::designsDiffer()
{
    QHash<QByteArray, QString> nameByPixels;
    for (const QString &name : iconNames) {
        // Skips 22 + 104 bytes, leaving the colour and mask bitmaps. A missing file leaves nothing
        // and fails under its own name, not as a twin.
        const QByteArray pixels = readResource(resourcePath(name)).mid(iconDirSize + pixelOffset);
        QVERIFY2(!pixels.isEmpty(), qPrintable(name));
        // An empty result means these pixels are new, since no icon name is empty.
        const QString twin = nameByPixels.value(pixels);
        QVERIFY2(twin.isEmpty(), qPrintable(name + " looks the same as " + twin));
        nameByPixels.insert(pixels, name);
    }
}

QTEST_GUILESS_MAIN(TestIcons)
#include "tst_icons.moc"
