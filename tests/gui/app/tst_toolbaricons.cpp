// The toolbar's stored pictures against their drawings: each must be exactly what Qt's SVG icon engine
// draws from resources/icons/NAME.svg, in the normal and the disabled look, at every stored side.
#include "gui/app/mainwindow.h"
#include "gui/app/toolbaricons.h"
#include "testutil.h"

#include <QDir>
#include <QTest>

namespace {

QDir drawings() {
    return QDir(QStringLiteral(QUILLORY_TEST_DATA "/../../resources/icons"));
}

QImage comparable(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestToolbarIcons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::storeCompleteProfile(); }

    void storedPictureMatchesItsDrawing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("side");
        QTest::addColumn<QIcon::Mode>("mode");
        const QStringList files = drawings().entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
        QStringList names;
        for (const QString& file : files)
            names.append(file.chopped(4));
        QCOMPARE(names, ToolbarIcons::names()); // every drawing has its stored pictures, in order
        for (const QString& file : files)
            for (int side : ToolbarIcons::sides())
                for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
                    QTest::addRow("%s-%d-%s", qPrintable(file), side,
                                  mode == QIcon::Normal ? "normal" : "disabled")
                        << file.chopped(4) << side << mode;
    }

    void storedPictureMatchesItsDrawing() {
        QFETCH(QString, name);
        QFETCH(int, side);
        QFETCH(QIcon::Mode, mode);
        const QIcon drawing(drawings().filePath(name + QStringLiteral(".svg")));
        QVERIFY2(!drawing.isNull(), "Qt's SVG icon plugin is needed to compare the pictures");
        const QImage picture = ToolbarIcons::picture(name, side);
        QVERIFY(!picture.isNull());
        const QIcon stored(QPixmap::fromImage(picture));
        const QSize size(side, side);
        const QImage expected = comparable(drawing.pixmap(size, mode));
        const QImage actual = comparable(stored.pixmap(size, mode));
        QCOMPARE(actual.size(), size);
        QVERIFY2(actual == expected, "stored picture differs from its drawing: run tools/rendericons");
    }

    void everyToolbarButtonHasItsPicture() {
        MainWindow w;
        for (int position : {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}) {
            const QIcon icon = w.toolbarButton(position)->icon();
            QVERIFY2(!icon.isNull(), qPrintable(QStringLiteral("Toolbar1_%1").arg(position)));
            QCOMPARE(icon.pixmap(QSize(ToolbarIcons::Side, ToolbarIcons::Side)).size(),
                     QSize(ToolbarIcons::Side, ToolbarIcons::Side));
        }
    }
};

QTEST_MAIN(TestToolbarIcons)
#include "tst_toolbaricons.moc"
