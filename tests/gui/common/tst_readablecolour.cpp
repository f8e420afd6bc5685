/*
 * Pins the contrast arithmetic and the colour adjustment of ReadableColour with tables, a test
 * slot running once for each row of its _data partner. The first pair compares contrast() with
 * known ratios in both argument orders. The second pair passes a wanted colour and a background to
 * on() and measures the answer with that same contrast(), so its result means something only while
 * the first pair passes. No window is shown, so the program runs without a GUI application.
 */
#include "gui/common/readablecolour.h"

#include <QTest>

class ReadableColourTest : public QObject {
    Q_OBJECT
private slots:
    void knownRatios_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0, 0, 128) << QColor(0, 0, 128) << 1.0;
        // Pure red has a relative luminance of 0.2126, so the ratio is (1 + 0.05) / (0.2126 +
        // 0.05) = 3.998.
        QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 3.998;
        QTest::newRow("green on white") << QColor(0, 128, 0) << QColor(Qt::white) << 5.138;
    }
    void knownRatios() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(ReadableColour::contrast(a, b) - ratio) < 0.01,
                 qPrintable(QString::number(ReadableColour::contrast(a, b))));
        QCOMPARE(ReadableColour::contrast(a, b), ReadableColour::contrast(b, a));
    }

    void adjustedColoursReachTheMinimum_data() {
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        QTest::newRow("failing red on a light window") << QColor(255, 0, 0) << QColor(239, 239, 239) << false;
        QTest::newRow("navy on a dark window") << QColor(0, 0, 128) << QColor(53, 53, 53) << false;
        QTest::newRow("black on black") << QColor(Qt::black) << QColor(Qt::black) << false;
        QTest::newRow("navy on white stays") << QColor(0, 0, 128) << QColor(Qt::white) << true;
        QTest::newRow("yellow on black stays") << QColor(Qt::yellow) << QColor(Qt::black) << true;
    }
    void adjustedColoursReachTheMinimum() {
        QFETCH(QColor, wanted);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor got = ReadableColour::on(wanted, background);
        QVERIFY(ReadableColour::contrast(got, background) >= ReadableColour::MinimumContrast);
        // The flag checks both ways: a colour that already passes must come back unchanged, and a
        // failing one must not.
        QCOMPARE(got == wanted, kept);
        if (!kept && wanted != QColor(Qt::black)) // the hue is kept: still the most of the same channel
            QCOMPARE(got.red() >= got.blue(), wanted.red() >= wanted.blue());
    }
};

QTEST_GUILESS_MAIN(ReadableColourTest)
#include "tst_readablecolour.moc"
