// The program's style draws some parts itself to spare the start-up work; each must look exactly as the
// base style draws it.
#include "gui/app/quillorystyle.h"

#include <QGroupBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

namespace {

// The box drawn on its own at the given size, with the given style.
QImage drawn(QStyle* style, const QString& title, bool checkable, bool checked, const QSize& size) {
    QGroupBox box(title);
    box.setStyle(style);
    box.setCheckable(checkable);
    box.setChecked(checked);
    box.resize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    box.render(&image);
    return image;
}

} // namespace

class TestQuilloryStyle : public QObject {
    Q_OBJECT
private slots:
    void groupBoxFrameAsTheBaseStyleDrawsIt_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<QSize>("size");
        QTest::newRow("titled") << QStringLiteral("Breakdown") << false << QSize(220, 140);
        QTest::newRow("untitled") << QString() << false << QSize(220, 140);
        QTest::newRow("checkable without title") << QString() << true << QSize(160, 90);
        QTest::newRow("small") << QStringLiteral("A") << false << QSize(14, 30);
        QTest::newRow("wide and low") << QStringLiteral("Students") << false << QSize(900, 40);
    }
    void groupBoxFrameAsTheBaseStyleDrawsIt() {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        QFETCH(QSize, size);
        QuilloryStyle ours;
        QProxyStyle plain(QStyleFactory::create(QStringLiteral("fusion")));
        QVERIFY(ours.baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0);
        for (bool checked : {true, false}) {
            const QImage expected = drawn(&plain, title, checkable, checked, size);
            const QImage actual = drawn(&ours, title, checkable, checked, size);
            QCOMPARE(actual, expected);
        }
    }
};

QTEST_MAIN(TestQuilloryStyle)
#include "tst_quillorystyle.moc"
