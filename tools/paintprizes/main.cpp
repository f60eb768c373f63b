/*
 * Paints each picture in a fixed table, encodes it as JPEG with that entry's settings and saves it
 * below the given source directory. Pictures are handled one at a time and the first failure ends
 * the run, with exit code 2 for wrong arguments and 1 for a directory or file that cannot be
 * written. Files saved before a failure stay in place.
 */
#include "jpegwriter.h"
#include "scenes.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

constexpr int kApp12 = 0xEC;
constexpr int kComment = 0xFE;

struct Prize {
    const char *fileName;
    // A function pointer, so a picture is painted only when the loop in main reaches it.
    QImage (*paint)();
    JpegSettings settings;
};

// clang-format off
const Prize kPrizes[] = {
    {"prize1.jpg", &paintClocktowerAtDusk, {ChromaSampling::Quarter, 90, 0, {}}},
    {"prize2.jpg", &paintTinderInGlassOrchard, {ChromaSampling::Quarter, 90, 0, {}}},
    {"prize3.jpg", &paintDandelionOverMarsh,
     {ChromaSampling::Full, 90, 1,
      {{kApp12, QByteArrayLiteral("Tamblewick wallpaper")},
       {kComment, QByteArrayLiteral("The airship Dandelion over the Glasswater Marsh at sunrise")}}}},
};
// clang-format on

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit. If a step
    // fails, the chain stops and an existing picture keeps its old content.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

// Paints the three prize wallpapers into <source directory>/resources/prizes/.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv); // fonts need a platform; run with QT_QPA_PLATFORM=offscreen
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: paintprizes <source directory>\n");
        return 2;
    }

    const QDir sourceDir(arguments.at(1));
    const QDir prizeDir(sourceDir.filePath(QStringLiteral("resources/prizes")));
    // Creates missing parent directories as well, and succeeds if the directory already exists.
    if (!prizeDir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(prizeDir.path()));
        return 1;
    }

    for (const Prize &prize : kPrizes) {
        const QString path = prizeDir.filePath(QString::fromLatin1(prize.fileName));
        const QByteArray jpeg = encodeJpeg(prize.paint(), prize.settings);
        if (!writeFile(path, jpeg)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s: %lld bytes\n", qPrintable(path), static_cast<long long>(jpeg.size()));
    }
    return 0;
}
