// Numbers read from text: the value must be exactly the one the general conversion gives, whichever way
// it is worked out.
#include "core/records/numbertext.h"

#include <QTest>
#include <cmath>
#include <cstring>

namespace {

// The value QString::toDouble gives for a numeric text, bit for bit.
bool sameAsGeneral(const QString& text, double value) {
    bool ok = false;
    // Trimmed first, so " 42 " is held to the value of "42".
    const double general = text.trimmed().toDouble(&ok);
    // The bytes are compared because == takes -0 and 0 for equal; the "-0" row would otherwise
    // pass with its sign lost.
    return ok && std::memcmp(&general, &value, sizeof value) == 0;
}

} // namespace

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void numbersReadAsTheGeneralConversionReadsThem_data() {
        QTest::addColumn<QString>("text");
        // The long texts surround the point where a double stops being exact: whole numbers are
        // exact up to 2^53, about 9.007e15, so the 16-digit one fits and the 20-digit one must be
        // rounded. "1.0000000000000001" rounds to 1.
        for (const char* text : {"85",
                                 "0",
                                 "-0",
                                 "+7",
                                 "007",
                                 "85.5",
                                 "-85.5",
                                 "0.1",
                                 "0.3",
                                 "99.99",
                                 "1.",
                                 ".5",
                                 "-.5",
                                 "3.14159265358979",
                                 "123456789012345",
                                 "1234567890123456",
                                 "12345678901234567890",
                                 "0.000000000000001",
                                 "1.0000000000000001",
                                 "1e3",
                                 "2.5E-2",
                                 " 42 ",
                                 "\t88\t"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void numbersReadAsTheGeneralConversionReadsThem() {
        QFETCH(QString, text);
        const std::optional<double> value = parseNumericText(text);
        QVERIFY(value.has_value());
        // Seventeen significant digits tell any two doubles apart, so the message shows even an
        // error in the last bit.
        QVERIFY2(sameAsGeneral(text, *value), qPrintable(QString::number(*value, 'g', 17)));
    }

    void everyGradeWithTwoDecimalsReadsExactly() {
        // Counts in whole hundredths, from 0.00 to 200.00, so the loop itself adds no rounding.
        for (int hundredths = 0; hundredths <= 20000; ++hundredths) {
            // The second part is padded to two digits: 1205 gives "12.05", where an unpadded 5
            // would give "12.5".
            const QString text =
                QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
            const std::optional<double> value = parseNumericText(text);
            QVERIFY(value.has_value());
            QVERIFY2(sameAsGeneral(text, *value), qPrintable(text));
        }
    }

    void nonNumbersStayNonNumbers_data() {
        QTest::addColumn<QString>("text");
        // "1e400" is beyond the largest double, about 1.8e308, and must give no value instead of
        // infinity. In "1 2" the blank is inside, where trimming does not reach.
        for (const char* text : {"", "x", "d", "-", ".", "+.", "1.2.3", "12a", "--1", "1e400", "1 2"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void nonNumbersStayNonNumbers() {
        QFETCH(QString, text);
        QVERIFY(!parseNumericText(text).has_value());
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
