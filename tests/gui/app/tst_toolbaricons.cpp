// The toolbar's stored pictures against their drawings: each must be exactly what Qt's SVG icon engine
// draws from resources/icons/NAME.svg, in the normal and the disabled look, at every stored side.
#include "gui/app/mainwindow.h"
#include "gui/app/toolbaricons.h"
#include "gui/platform/zoom.h"
#include "testutil.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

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

    // At every zoom a toolbar picture is drawn at the screen's own pixels, never scaled from another size:
    // the stored picture at the zoom steps, the drawing itself at any other ratio.
    void pictureIsCrispAtEveryRatio_data() {
        QTest::addColumn<qreal>("ratio");
        for (int percent : Zoom::steps())
            QTest::addRow("zoom %d %%", percent) << percent / 100.0;
        QTest::newRow("ratio 1.3, not a step") << 1.3;
        QTest::newRow("ratio 3.5, beyond the steps") << 3.5;
    }
    void pictureIsCrispAtEveryRatio() {
        QFETCH(qreal, ratio);
        const QSize size(ToolbarIcons::Side, ToolbarIcons::Side);
        const int side = qRound(ToolbarIcons::Side * ratio);
        for (const QString& name : {QStringLiteral("saveas"), QStringLiteral("grades")}) {
            const QIcon drawing(drawings().filePath(name + QStringLiteral(".svg")));
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                const QPixmap shown = ToolbarIcons::icon(name).pixmap(size, ratio, mode);
                QCOMPARE(shown.size(), QSize(side, side));
                QVERIFY2(comparable(shown) == comparable(drawing.pixmap(QSize(side, side), 1.0, mode)),
                         qPrintable(name));
            }
        }
    }

    // The toolbar draws its pictures through the icon at the window's zoom (a whole-number zoom, where
    // the picture lands on whole screen pixels).
    void toolbarDrawsPicturesAtTheZoom() {
        Zoom::change(300);
        MainWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* button = qobject_cast<QToolButton*>(w.findChild<QToolBar*>(QStringLiteral("Toolbar1"))
                                                      ->widgetForAction(w.toolbarButton(3))); // Open: enabled
        QVERIFY(button);
        const QImage shot = button->grab().toImage();
        Zoom::change(Zoom::Minimum);
        QCOMPARE(shot.devicePixelRatio(), 3.0);
        const QImage picture = ToolbarIcons::picture(QStringLiteral("open"), 66);
        QVERIFY(!picture.isNull());
        // The stored 66-pixel picture appears unscaled somewhere in the button's shot: every opaque pixel
        // of it, at one place.
        const QImage expected = picture.convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = shot.convertToFormat(QImage::Format_ARGB32);
        const auto matchesAt = [&](int x0, int y0) {
            for (int y = 0; y < 66; ++y)
                for (int x = 0; x < 66; ++x) {
                    const QRgb want = expected.pixel(x, y);
                    if (qAlpha(want) == 255 && drawn.pixel(x0 + x, y0 + y) != want)
                        return false;
                }
            return true;
        };
        bool found = false;
        for (int y = 0; y + 66 <= drawn.height() && !found; ++y)
            for (int x = 0; x + 66 <= drawn.width() && !found; ++x)
                found = matchesAt(x, y);
        QVERIFY(found);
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
