// The Start-up Form (the profile chalkboard) for keyboard and screen reader users and on every desktop
// palette: it opens on the first box to fill in, Tab walks the boxes and Ok in reading order, each box is
// named by its painted label, and the chalk, the boxes and the Ok button read at 4.5 : 1 or better on light,
// dark and high-contrast desktops.

#include "core/session/session.h"
#include "gui/app/mainwindow.h"
#include "gui/app/profiledialog.h"
#include "gui/common/readablecolour.h"
#include "gui/keyboardwalk.h"
#include "gui/palettes.h"
#include "testutil.h"

#include <QAccessible>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>

using namespace TestUtil;

namespace {

void storeProfile(const QStringList& values) {
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    settings.clear();
    settings.beginGroup(QStringLiteral("User"));
    const char* const keys[4] = {"school", "teacher", "grade level", "subject"};
    for (int i = 0; i < 4; ++i)
        settings.setValue(QString::fromLatin1(keys[i]), values.value(i));
    settings.sync();
}

ProfileDialog* profileDialog(MainWindow& w) {
    return w.findChild<ProfileDialog*>(QStringLiteral("form7"));
}

// Opens the board from the Help menu (it may already be up from the start) and makes it the active window.
ProfileDialog* openBoard(MainWindow& w) {
    w.findChild<QAction*>(QStringLiteral("startup"))->trigger();
    ProfileDialog* dialog = profileDialog(w);
    if (dialog && !KeyboardWalk::showActive(dialog))
        qWarning("the board did not become the active window");
    return dialog;
}

QString spokenName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// How well the text drawn inside rect of picture stands out: the colour filling most of rect is the
// background, the colour (of at least three pixels) of the most contrast against it is the text.
double drawnContrast(const QImage& picture, const QRect& rect, QString* what) {
    QHash<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1;
    QRgb text = background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = ReadableColour::contrast(QColor::fromRgb(it.key()), QColor::fromRgb(background));
        if (it.value() >= 3 && ratio > best) {
            best = ratio;
            text = it.key();
        }
    }
    *what = QStringLiteral("%1 on %2").arg(QColor::fromRgb(text).name(), QColor::fromRgb(background).name());
    return best;
}

} // namespace

class TestProfileDialog : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(Palettes::light()); }

    // The board opens with the cursor in the first box still to fill in, or in the first box when the
    // profile is complete.
    void opensOnTheFirstBoxToFillIn_data() {
        QTest::addColumn<QStringList>("profile"); // school, teacher, grade level, subject
        QTest::addColumn<QString>("focus");
        QTest::newRow("first run") << QStringList{"", "", "", ""} << QStringLiteral("Text1");
        QTest::newRow("teacher missing") << QStringList{"Lincoln", "", "9", ""} << QStringLiteral("Text2");
        QTest::newRow("subject missing")
            << QStringList{"Lincoln", "Reyes", "9", ""} << QStringLiteral("Text4");
        QTest::newRow("all filled") << QStringList{"Lincoln", "Reyes", "9", "Biology"}
                                    << QStringLiteral("Text1");
    }
    void opensOnTheFirstBoxToFillIn() {
        QFETCH(QStringList, profile);
        QFETCH(QString, focus);
        storeProfile(profile);
        MainWindow w;
        ProfileDialog* dialog = openBoard(w);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(KeyboardWalk::focused(), focus);
        QCOMPARE(dialog->box(1)->text(), profile[0]);
        w.session().markSaved();
    }

    // The labels are painted on the board; each box carries its label's words as its accessible name.
    void everyControlIsNamedByItsLabel_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("school") << "Text1"
                                << "School";
        QTest::newRow("teacher") << "Text2"
                                 << "Teacher";
        QTest::newRow("grade level") << "Text3"
                                     << "Grade level";
        QTest::newRow("subject") << "Text4"
                                 << "Subject";
        QTest::newRow("ok") << "Command1"
                            << "Ok";
    }
    void everyControlIsNamedByItsLabel() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        storeProfile({QStringLiteral("Lincoln"), QStringLiteral("Reyes"), QStringLiteral("9"),
                      QStringLiteral("Biology")});
        MainWindow w;
        ProfileDialog* dialog = openBoard(w);
        QVERIFY(dialog);
        auto* widget = child<QWidget>(dialog, control);
        QVERIFY(widget);
        QCOMPARE(spokenName(widget), name);
        // A box is named by its label, never by what is typed in it.
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            QVERIFY(spokenName(box) != box->text());
    }

    // Tab walks School, Teacher, Grade (beside the teacher), Subject and Ok, and round again; Shift+Tab
    // walks back the same way.
    void tabWalksTheBoardInReadingOrder_data() {
        QTest::addColumn<bool>("backward");
        QTest::addColumn<QStringList>("visited");
        QTest::newRow("Tab") << false << QStringList{"Text2", "Text3", "Text4", "Command1", "Text1"};
        QTest::newRow("Shift+Tab") << true << QStringList{"Command1", "Text4", "Text3", "Text2", "Text1"};
    }
    void tabWalksTheBoardInReadingOrder() {
        QFETCH(bool, backward);
        QFETCH(QStringList, visited);
        storeProfile({});
        MainWindow w;
        QVERIFY(openBoard(w));
        QCOMPARE(KeyboardWalk::focused(), QStringLiteral("Text1"));
        QCOMPARE(KeyboardWalk::walk(int(visited.size()), backward), visited);
        w.session().markSaved();
    }

    // Going to the main window and back keeps the cursor where the teacher left it.
    void comingBackKeepsTheCursorsPlace() {
        storeProfile({});
        MainWindow w;
        ProfileDialog* dialog = openBoard(w);
        QVERIFY(dialog);
        KeyboardWalk::walk(2);
        QCOMPARE(KeyboardWalk::focused(), QStringLiteral("Text3"));
        QVERIFY(KeyboardWalk::showActive(&w));
        QVERIFY(KeyboardWalk::showActive(dialog));
        QCOMPARE(KeyboardWalk::focused(), QStringLiteral("Text3"));
        w.session().markSaved();
    }

    // Without a title bar, the keyboard puts the board away with Esc, or Enter in a box, as with Ok.
    void escOrEnterPutsTheBoardAway_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void escOrEnterPutsTheBoardAway() {
        QFETCH(int, key);
        storeProfile({});
        MainWindow w;
        QPointer<ProfileDialog> dialog = openBoard(w);
        QVERIFY(dialog);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Oak Ridge"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(w.session().school, QStringLiteral("Oak Ridge"));
        w.session().markSaved();
    }

    // The board draws its own colours, and every text on it reads at 4.5 : 1 on whatever the desktop's
    // palette: the chalk title and labels on the slate, the typed values on the black boxes (with the focus
    // and without), and Ok on its brown.
    void everyTextOnTheBoardIsReadable_data() {
        QTest::addColumn<QString>("palette");
        for (const QString& name : Palettes::names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyTextOnTheBoardIsReadable() {
        QFETCH(QString, palette);
        QApplication::setPalette(Palettes::byName(palette));
        storeProfile({QStringLiteral("Lincoln High"), QStringLiteral("Reyes"), QStringLiteral("9"),
                      QStringLiteral("Biology")});
        MainWindow w;
        ProfileDialog* dialog = openBoard(w);
        QVERIFY(dialog);
        const QImage picture = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);

        QList<std::pair<QString, QRect>> texts{
            {QStringLiteral("title"), QRect(dialog->width() / 2 - 60, 26, 120, 40)}};
        for (int n = 1; n <= 4; ++n) {
            QLineEdit* box = dialog->box(n);
            // The label is painted left of its box, on the slate.
            texts.append({box->accessibleName() + QStringLiteral(" label"),
                          QRect(box->x() - 60, box->y(), 56, box->height())});
            texts.append({box->objectName(), box->geometry().adjusted(2, 2, -2, -2)});
        }
        const auto* ok = child<QPushButton>(dialog, QStringLiteral("Command1"));
        texts.append({ok->objectName(), ok->geometry().adjusted(3, 3, -3, -3)});

        QStringList problems;
        for (const auto& [what, rect] : texts) {
            QString colours;
            const double ratio = drawnContrast(picture, rect, &colours);
            if (ratio < ReadableColour::MinimumContrast)
                problems << QStringLiteral("%1: %2 reaches %3 : 1").arg(what, colours).arg(ratio, 0, 'f', 2);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        w.session().markSaved();
    }
};

QTEST_MAIN(TestProfileDialog)
#include "tst_profiledialog.moc"
