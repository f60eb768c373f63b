/*
 * Checks the three prize JPEGs at byte level and then decodes them through Qt. A small parser
 * splits a file into its header segments and the entropy-coded data after them, and reports
 * trouble through an error text that the tests check before they use the rest. One shared table of
 * expected sizes, sampling and extras drives the tests, so a new picture needs just a new row
 * there. The byte-level tests pin down how a picture is encoded, which a successful decode alone
 * would not show.
 */
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>

namespace {

// Marker codes are the byte that follows 0xFF in the file.
constexpr quint8 kSof0 = 0xC0;
constexpr quint8 kDri = 0xDD;
constexpr quint8 kSos = 0xDA;
constexpr quint8 kApp0 = 0xE0;
constexpr quint8 kApp15 = 0xEF;
constexpr quint8 kComment = 0xFE;

// One header segment: its marker and the payload after the two length bytes.
struct JpegSegment {
    quint8 marker = 0;
    QByteArray payload;
};

// The header segments up to and including SOS, then the entropy-coded data.
struct JpegFile {
    QList<JpegSegment> segments;
    QByteArray scan;
    // Empty on success; then the last segment is SOS and scan holds what follows it.
    QString error;

    // Gives the first match or null. The pointer refers into segments, so it must not outlive this
    // object or a change to the list.
    const JpegSegment *find(quint8 marker) const
    {
        for (const JpegSegment &segment : segments) {
            if (segment.marker == marker) {
                return &segment;
            }
        }
        return nullptr;
    }
};

// The cast matters where char is signed: 0xFF would otherwise come back as -1 and match no marker.
int byteAt(const QByteArray &bytes, qsizetype index)
{
    return quint8(bytes.at(index));
}

// JPEG stores words high byte first: 03 20 is 3 * 256 + 32 = 800. Both bytes must exist.
int wordAt(const QByteArray &bytes, qsizetype index)
{
    return byteAt(bytes, index) << 8 | byteAt(bytes, index + 1);
}

JpegFile readJpeg(const QString &path)
{
    JpegFile jpeg;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        jpeg.error = QStringLiteral("cannot open ") + path;
        return jpeg;
    }
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("\xFF\xD8")) {
        jpeg.error = QStringLiteral("no SOI marker");
        return jpeg;
    }
    qsizetype at = 2;
    // Four bytes cover a marker and its length, so the reads in the loop stay inside the file.
    while (at + 4 <= bytes.size()) {
        if (byteAt(bytes, at) != 0xFF) {
            jpeg.error = QStringLiteral("no marker at offset %1").arg(at);
            return jpeg;
        }
        const quint8 marker = quint8(byteAt(bytes, at + 1));
        if (marker == 0xFF) { // fill byte before a marker
            // Moving one byte makes the second FF the possible start of a marker: FF FF E0 is read
            // as FF E0 on the next turn.
            ++at;
            continue;
        }
        // The length counts its own two bytes but not the marker. A length of 16 means 14 payload
        // bytes, and the next marker is 18 bytes on.
        const int length = wordAt(bytes, at + 2);
        if (length < 2 || at + 2 + length > bytes.size()) {
            jpeg.error = QStringLiteral("segment %1 overruns the file").arg(marker, 2, 16);
            return jpeg;
        }
        jpeg.segments.append({marker, bytes.mid(at + 4, length - 2)});
        at += 2 + length;
        // Entropy-coded data has no length in front, so the segment walk must end here. The rest
        // of the file, end marker included, becomes the scan.
        if (marker == kSos) {
            jpeg.scan = bytes.mid(at);
            return jpeg;
        }
    }
    jpeg.error = QStringLiteral("no SOS marker");
    return jpeg;
}

// RSTn markers in the entropy-coded data; FF 00 is a stuffed data byte.
QList<int> restartMarkers(const QByteArray &scan)
{
    QList<int> numbers;
    for (qsizetype i = 0; i + 1 < scan.size(); ++i) {
        if (byteAt(scan, i) == 0xFF && byteAt(scan, i + 1) >= 0xD0 && byteAt(scan, i + 1) <= 0xD7) {
            numbers.append(byteAt(scan, i + 1) - 0xD0);
        }
    }
    return numbers;
}

bool isFrameMarker(quint8 marker)
{
    // SOF0..SOF15 share C0..CF, except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

class TestPrizePictures : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this first and skips the other tests if it fails, so a missing plugin gives one
    // clear message.
    void initTestCase();
    void baselineJfifFrame_data() { prizeTable(); }
    void baselineJfifFrame();
    void restartsAndExtraSegments_data() { prizeTable(); }
    void restartsAndExtraSegments();
    void decodesAtItsSize_data() { prizeTable(); }
    void decodesAtItsSize();

private:
    // Kept out of the slots so that Qt Test does not run it as a test.
    void prizeTable();
};

void TestPrizePictures::initTestCase()
{
    QVERIFY2(QImageReader::supportedImageFormats().contains("jpeg"),
             "Qt's jpeg image plugin is missing; install it to show the prize pictures");
}

void TestPrizePictures::prizeTable()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lumaSampling"); // horizontal and vertical; chroma is always 1x1
    QTest::addColumn<bool>("restartsAndExtras");

    QTest::newRow("clocktower 4:2:0") << ":/resources/prizes/prize1.jpg" << 800 << 600 << 2 << false;
    QTest::newRow("glass orchard 4:2:0") << ":/resources/prizes/prize2.jpg" << 800 << 600 << 2 << false;
    QTest::newRow("marsh 4:4:4 with restarts") << ":/resources/prizes/prize3.jpg" << 1024 << 768 << 1 << true;
}

void TestPrizePictures::baselineJfifFrame()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, lumaSampling);

    const JpegFile jpeg = readJpeg(path);
    QVERIFY2(jpeg.error.isEmpty(), qPrintable(jpeg.error));

    // With no error the list holds at least SOS, so first() has an element to return.
    const JpegSegment &first = jpeg.segments.first();
    QCOMPARE(first.marker, kApp0);
    // The explicit length keeps the closing zero byte in the comparison; a plain string would stop
    // before it.
    QVERIFY(first.payload.startsWith(QByteArray("JFIF\0", 5)));

    // Looks at each frame marker, because find() alone would miss a second frame of another kind,
    // such as progressive C2.
    for (const JpegSegment &segment : jpeg.segments) {
        if (isFrameMarker(segment.marker)) {
            QCOMPARE(segment.marker, kSof0);
        }
    }
    const JpegSegment *frame = jpeg.find(kSof0);
    QVERIFY(frame);
    const QByteArray &sof = frame->payload;
    // Six fixed bytes and three for each of three components make 15, which covers the reads
    // below.
    QCOMPARE(sof.size(), 6 + 3 * 3);
    QCOMPARE(byteAt(sof, 0), 8); // bits per sample
    QCOMPARE(wordAt(sof, 1), height);
    QCOMPARE(wordAt(sof, 3), width);
    QCOMPARE(byteAt(sof, 5), 3);

    // Horizontal sampling sits in the high four bits and vertical in the low: 2 gives 0x22 and 1
    // gives 0x11.
    const int expectedSampling[3] = {lumaSampling << 4 | lumaSampling, 0x11, 0x11};
    for (int component = 0; component < 3; ++component) {
        QCOMPARE(byteAt(sof, 6 + 3 * component), component + 1); // Y, Cb, Cr ids
        QCOMPARE(byteAt(sof, 7 + 3 * component), expectedSampling[component]);
    }
}

void TestPrizePictures::restartsAndExtraSegments()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, lumaSampling);
    QFETCH(bool, restartsAndExtras);

    const JpegFile jpeg = readJpeg(path);
    QVERIFY2(jpeg.error.isEmpty(), qPrintable(jpeg.error));
    // The end marker must be the last two bytes, with nothing after it.
    QVERIFY(jpeg.scan.endsWith("\xFF\xD9"));

    const QList<int> restarts = restartMarkers(jpeg.scan);
    const JpegSegment *dri = jpeg.find(kDri);
    QCOMPARE(dri != nullptr, restartsAndExtras);
    if (restartsAndExtras) {
        QCOMPARE(dri->payload.size(), 2);
        const int interval = wordAt(dri->payload, 0);
        QVERIFY(interval > 0);

        // One marker between each run of `interval` MCUs, numbered 0..7 in turn.
        const int mcuSide = 8 * lumaSampling;
        // Partial blocks at the edges count as whole MCUs, hence the rounding up. For 1024x768 at
        // 4:4:4 this is 128 * 96 = 12288.
        const int mcus = ((width + mcuSide - 1) / mcuSide) * ((height + mcuSide - 1) / mcuSide);
        // The last run has no marker after it. An interval of 128, for example, would make 96 runs
        // and 95 markers.
        QCOMPARE(restarts.size(), (mcus + interval - 1) / interval - 1);
        for (int i = 0; i < restarts.size(); ++i) {
            QCOMPARE(restarts.at(i), i % 8);
        }
    } else {
        QVERIFY(restarts.isEmpty());
    }

    bool otherApplicationSegment = false;
    for (const JpegSegment &segment : jpeg.segments) {
        // APP0 is left out because each picture must start with one for JFIF.
        otherApplicationSegment |= segment.marker > kApp0 && segment.marker <= kApp15;
    }
    QCOMPARE(otherApplicationSegment, restartsAndExtras);
    QCOMPARE(jpeg.find(kComment) != nullptr, restartsAndExtras);
}

void TestPrizePictures::decodesAtItsSize()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);

    QImageReader reader(path, "jpeg");
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(width, height));
}

QTEST_GUILESS_MAIN(TestPrizePictures)
#include "tst_prizepictures.moc"
