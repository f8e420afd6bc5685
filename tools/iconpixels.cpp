// Build step: iconpixels OUTDIR COLUMN.png... writes each column of toolbar pictures as raw premultiplied
// ARGB32 pixels in this machine's byte order, OUTDIR/NAME.argb, rows top to bottom without padding. The
// program keeps these uncompressed among its resources, so showing the toolbar decodes no PNG.
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QTextStream err(stderr);
    if (argc < 3) {
        err << "usage: " << argv[0] << " OUTDIR COLUMN.png...\n";
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        QImageReader reader(source, "png");
        const QImage column = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (column.isNull()) {
            err << "cannot read " << source << ": " << reader.errorString() << '\n';
            return 1;
        }
        const QString target =
            outDir + QLatin1Char('/') + QFileInfo(source).completeBaseName() + QStringLiteral(".argb");
        QSaveFile file(target);
        bool written = file.open(QIODevice::WriteOnly);
        const qint64 rowBytes = qint64(column.width()) * 4;
        for (int y = 0; written && y < column.height(); ++y)
            written =
                file.write(reinterpret_cast<const char*>(column.constScanLine(y)), rowBytes) == rowBytes;
        if (!written || !file.commit()) {
            err << "cannot write " << target << ": " << file.errorString() << '\n';
            return 1;
        }
    }
    return 0;
}
