// Measures the work behind the screens for the largest class the program allows: 45 students with 45
// grades in each of the eleven categories. Run it to see the numbers; it asserts nothing about time.
#include "core/grades/averages.h"
#include "core/grades/gradefile.h"
#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/common/screenhost.h"
#include "gui/grades/classoverviewwindow.h"
#include "gui/grades/editgrid.h"
#include "gui/grades/editgridscreen.h"
#include "gui/grades/gradeentryscreen.h"
#include "gui/grades/nameentryscreen.h"
#include "testutil.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <utility>

namespace {

void fillLargestClass(Gradebook& book) {
    book.giveFullShape();
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        book.weights[c] = ValueCell(QString::number(c % 3 == 0 ? 0 : 10));
        book.gradeCounts[c] = ValueCell(Gradebook::MaxGrades);
    }
    book.studentCount = Gradebook::MaxStudents;
    for (int s = 0; s < Gradebook::MaxStudents; ++s) {
        book.studentNames[s] = QStringLiteral("Student %1").arg(s + 1, 2, 10, QLatin1Char('0'));
        for (int c = 1; c <= Gradebook::CategoryCount; ++c)
            for (int g = 1; g <= Gradebook::MaxGrades; ++g)
                book.grades(g, c, s) = (g + s) % 17 == 0
                                           ? ValueCell(QStringLiteral("x"))
                                           : ValueCell(QString::number(50 + (g * 7 + s * 3) % 50));
    }
}

// The largest class as the open document, as if read from its file.
void loadLargestClass(Session& session) {
    Gradebook book;
    fillLargestClass(book);
    session.classDocument().reset(std::move(book));
}

} // namespace

class BenchLargestClass : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::storeCompleteProfile(); }

    void readGradeFile() {
        Gradebook book;
        fillLargestClass(book);
        QByteArray bytes;
        QString error;
        QVERIFY(writeGradeRecords(book, bytes, error));
        QBENCHMARK {
            Gradebook read;
            QVERIFY(readGradeRecords(bytes, read, error));
        }
    }

    void writeGradeFile() {
        Gradebook book;
        fillLargestClass(book);
        QByteArray bytes;
        QString error;
        QBENCHMARK {
            QVERIFY(writeGradeRecords(book, bytes, error));
        }
    }

    void computeAverages() {
        Gradebook book;
        fillLargestClass(book);
        QBENCHMARK {
            ::computeAverages(book, DecimalStyle);
        }
    }

    void showEditGrid() {
        MainWindow w;
        w.commandGradesMode();
        loadLargestClass(w.session());
        w.enterDocumentOpenState();
        QBENCHMARK {
            w.screens().closeAll();
            ::showEditGrid(w.context());
        }
    }

    // The whole of opening the largest class as the program does after its choice: reading the file,
    // the Edit Grid on the first student, and the window drawn once.
    void openAndDrawTheLargestClass() {
        MainWindow w;
        const QString path = Fixtures::ownCopy(Fixtures::fixture(QStringLiteral("largest-class.grd")));
        QBENCHMARK {
            w.openFromCommandLine(path);
            w.repaint();
            w.commandClose();
        }
        w.openFromCommandLine(path);
        QCOMPARE(w.session().book().studentCount, Gradebook::MaxStudents);
        QVERIFY(w.screens().find<EditGridScreen>());
    }

    // A grade changed on the largest class and the change undone, each shown by the Edit Grid and the
    // window drawn, as after the Edit menu's Undo: one round is two steps, each meant to stay within a
    // 16 ms frame.
    void gradeEditAndUndoOnTheLargestClass() {
        MainWindow w;
        w.commandGradesMode();
        loadLargestClass(w.session());
        w.enterDocumentOpenState();
        ::showEditGrid(w.context());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ClassDocument& document = w.session().classDocument();
        int round = 0;
        // Each step is drawn before the next, as the teacher would see it.
        QBENCHMARK {
            document.setGrade(1 + round % Gradebook::MaxGrades, 1, 0, QString::number(round % 100));
            w.repaint();
            document.undo();
            w.repaint();
            ++round;
        }
        QVERIFY(!document.isModified());
    }

    // The Class Overview of the largest class opened and drawn once, as Options "Class Overview" does;
    // meant to stay within a 16 ms frame.
    void openAndDrawTheOverviewOfTheLargestClass() {
        MainWindow w;
        w.commandGradesMode();
        loadLargestClass(w.session());
        w.enterDocumentOpenState();
        ::showEditGrid(w.context());
        QBENCHMARK {
            auto* overview = new ClassOverviewWindow(w.context());
            overview->show();
            overview->repaint();
            delete overview;
        }
    }

    // The overview of the largest class worked out again and drawn, as after a grade changed.
    void refreshTheOverviewOfTheLargestClass() {
        MainWindow w;
        w.commandGradesMode();
        loadLargestClass(w.session());
        w.enterDocumentOpenState();
        ::showEditGrid(w.context());
        ClassOverviewWindow overview(w.context());
        overview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overview));
        QBENCHMARK {
            overview.refresh();
            overview.repaint();
        }
        QCOMPARE(overview.statistics().studentCount, Gradebook::MaxStudents);
    }

    void nextStudentOnTheEditGrid() {
        MainWindow w;
        w.commandGradesMode();
        loadLargestClass(w.session());
        w.enterDocumentOpenState();
        ::showEditGrid(w.context());
        auto* grid = w.screens().find<EditGridScreen>();
        QVERIFY(grid);
        auto* next = grid->findChild<QPushButton*>(QStringLiteral("cmdnextstudent"));
        QVERIFY(next);
        QBENCHMARK {
            next->click();
        }
    }

    // The 45th name typed and entered on the Name Entry screen; the name is taken out again after each
    // round so that every round enters the 45th.
    void typeTheFortyFifthName() {
        MainWindow w;
        w.commandGradesMode();
        w.session().classDocument().newClass();
        auto* screen = new NameEntryScreen(w.context(), true);
        for (int s = 1; s < Gradebook::MaxStudents; ++s)
            screen->addName(QStringLiteral("Student %1").arg(s, 2, 10, QLatin1Char('0')));
        w.screens().show(screen);
        auto* box = screen->findChild<QLineEdit*>(QStringLiteral("txtname"));
        QVERIFY(box);
        QBENCHMARK {
            box->setEnabled(true);
            QTest::keyClicks(box, QStringLiteral("Zoe"));
            QTest::keyClick(box, Qt::Key_Return);
            delete screen->list()->takeItem(screen->list()->count() - 1);
        }
        QCOMPARE(screen->list()->count(), Gradebook::MaxStudents - 1);
    }

    // One grade typed and entered on the Grade Entry screen for a class of 45.
    void enterAGradeForTheLargestClass() {
        MainWindow w;
        w.commandGradesMode();
        Gradebook largest;
        fillLargestClass(largest);
        for (int c = 1; c <= Gradebook::CategoryCount; ++c)
            largest.gradeCounts[c] = ValueCell(0);
        w.session().classDocument().reset(std::move(largest));
        const Gradebook& book = w.session().book();
        w.enterDocumentOpenState();
        ::showEditGrid(w.context());
        auto* screen = new GradeEntryScreen(w.context());
        w.screens().show(screen);
        for (int c = 1; c <= Gradebook::CategoryCount; ++c)
            screen->findChild<QLineEdit*>(QStringLiteral("Text_%1").arg(c))->setText(QStringLiteral("45"));
        screen->findChild<QPushButton*>(QStringLiteral("cmdselectready"))->click();
        auto* box = screen->findChild<QLineEdit*>(QStringLiteral("txtgrade"));
        QVERIFY(box && box->isEnabled());
        QBENCHMARK {
            QTest::keyClicks(box, QStringLiteral("87"));
            QTest::keyClick(box, Qt::Key_Return);
        }
        QVERIFY(book.grades(1, 1, 0).display() == u"87");
    }

    // The Name Entry screen opened on 45 names taken over from another class.
    void openNameEntryOnTheLargestClass() {
        MainWindow w;
        w.commandGradesMode();
        Gradebook largest;
        fillLargestClass(largest);
        w.session().classDocument().reset(std::move(largest));
        const QStringList names = w.session().book().studentNames.mid(0, Gradebook::MaxStudents);
        QBENCHMARK {
            auto* screen = new NameEntryScreen(w.context(), true);
            for (const QString& name : names)
                screen->addName(name);
            w.screens().show(screen);
            w.screens().closeAll();
        }
    }
};

QTEST_MAIN(BenchLargestClass)
#include "bench_largestclass.moc"
