// The README's screenshots are taken from the real windows without a display: every picture is written,
// shows a window of its real size, and the printouts are PDF files.
#include "../tools/screenshooter.h"
#include "fixtures.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestScreenshots : public QObject {
    Q_OBJECT
private slots:
    void picturesOfTheRealWindows() {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("shots"));
        QString error;
        const QStringList written = Screenshooter::take(
            out, Fixtures::ownCopy(QStringLiteral(QUILLORY_EXAMPLES "/Period 3 Science.grd")),
            Fixtures::ownCopy(Fixtures::fixture(QStringLiteral("week-multiline.pln"))), error);
        QVERIFY2(!written.isEmpty(), qPrintable(error));
        for (const char* name : {"editgrid.png", "class-overview.png", "grade-report.png",
                                 "print-preview.png", "lesson-editor.png"}) {
            const QString path = out + u'/' + QLatin1String(name);
            QVERIFY2(written.contains(path), name);
            const QImage image(path);
            QVERIFY2(!image.isNull(), name);
            QVERIFY(image.width() > 200 && image.height() > 100);
        }
        const QImage grid(out + QStringLiteral("/editgrid.png"));
        QCOMPARE(grid.size(), QSize(900, 640));
        // The Grade Report is a screen of its own in the same window, not the Edit Grid again.
        const QImage report(out + QStringLiteral("/grade-report.png"));
        QCOMPARE(report.size(), grid.size());
        QVERIFY(report != grid);
        QVERIFY(Fixtures::fileBytes(out + QStringLiteral("/lesson-printout.pdf")).startsWith("%PDF"));
        QVERIFY(Fixtures::fileBytes(out + QStringLiteral("/overview-printout.pdf")).startsWith("%PDF"));
    }

    void aMissingClassIsReported() {
        QTemporaryDir dir;
        QString error;
        QVERIFY(Screenshooter::take(dir.path(), dir.filePath(QStringLiteral("none.grd")),
                                    Fixtures::fixture(QStringLiteral("week-multiline.pln")), error)
                    .isEmpty());
        QVERIFY(error.contains(QStringLiteral("none.grd")));
    }
};

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
