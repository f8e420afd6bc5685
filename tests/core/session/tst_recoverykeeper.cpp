#include "core/grades/gradefile.h"
#include "core/lessons/planfile.h"
#include "core/session/recoverykeeper.h"
#include "core/session/recoverystore.h"
#include "core/session/session.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "filesizelimit.h"
#include "fixtures.h"

namespace {

using Fixtures::fileBytes;

QByteArray classBytes(const Gradebook& book) {
    QByteArray bytes;
    QString error;
    writeGradeRecords(book, bytes, error);
    return bytes;
}

} // namespace

// The recovery copy of the open document through the real store, writer thread and timers (shortened).
class TestRecoveryKeeper : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<RecoveryStore> store_;
    std::unique_ptr<RecoveryKeeper> keeper_;

    QString copyPath(DocumentKind::Kind kind, const QString& extension) const {
        return store_->folder() + u'/' + keeper_->copyId(kind) + extension;
    }
    // Waits until the copy of the open class holds the class as it stands (or is gone, for absent).
    bool classCopyIs(bool present) {
        return QTest::qWaitFor(
            [&] {
                keeper_->waitForDone();
                const QString path = copyPath(DocumentKind::Class, QStringLiteral(".grd"));
                return present ? fileBytes(path) == classBytes(session_->book()) : !QFile::exists(path);
            },
            3000);
    }

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        session_ = std::make_unique<Session>();
        store_ =
            std::make_unique<RecoveryStore>(dir_.filePath(QString::fromLatin1(QTest::currentTestFunction())));
        keeper_ = std::make_unique<RecoveryKeeper>(*session_, *store_);
        keeper_->setIntervals(20, 200, 50);
        session_->documentFolder = dir_.path();
        session_->documentFileName = QStringLiteral("math.grd");
        session_->classDocument().newClass({QStringLiteral("Adams, Amy"), QStringLiteral("Baker, Bob")});
        QVERIFY(session_->classDocument().addGrades(1, 2));
        session_->markSaved();
    }
    void cleanup() {
        keeper_.reset();
        session_.reset();
    }

    // A change is kept a moment later, with a record naming the document; undone back to the saved
    // state, the copy goes.
    void changeKeptAndUndoneAway() {
        QVERIFY(session_->classDocument().setGrade(1, 1, 0, QStringLiteral("91")));
        QVERIFY(classCopyIs(true));
        const QString record =
            QString::fromUtf8(fileBytes(copyPath(DocumentKind::Class, QStringLiteral(".json"))));
        QVERIFY2(record.contains(QStringLiteral("math.grd")), qPrintable(record));
        QVERIFY(session_->classDocument().setGrade(2, 1, 1, QStringLiteral("77")));
        QVERIFY(classCopyIs(true)); // the later change is kept too
        session_->classDocument().undo();
        session_->classDocument().undo();
        QVERIFY(classCopyIs(false));
        QVERIFY(!QFile::exists(copyPath(DocumentKind::Class, QStringLiteral(".json"))));
    }

    // Save, Close (another document in its place) and a confirmed Exit each take the copy away.
    void copyGoesWhenTheChangesAreSavedOrDropped_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("save") << 0;
        QTest::newRow("close") << 1;
        QTest::newRow("exit") << 2;
    }
    void copyGoesWhenTheChangesAreSavedOrDropped() {
        QFETCH(int, way);
        QVERIFY(session_->classDocument().setWeight(1, QStringLiteral("40")));
        QVERIFY(classCopyIs(true));
        const QString kept = copyPath(DocumentKind::Class, QStringLiteral(".grd"));
        if (way == 0)
            session_->markSaved();
        else if (way == 1)
            session_->closeDocuments();
        else
            keeper_->discardCopies();
        QVERIFY(QTest::qWaitFor(
            [&] {
                keeper_->waitForDone();
                return !QFile::exists(kept);
            },
            3000));
        QCOMPARE(QDir(store_->folder()).entryList(QDir::Files), QStringList());
    }

    // A plan's copy is kept in the plan's layout.
    void planKeptInItsLayout() {
        session_->documentFileName = QStringLiteral("week.pln");
        session_->planDocument().newPlan();
        QVERIFY(session_->planDocument().setPlanText(3, QStringLiteral("Fractions")));
        QVERIFY(QTest::qWaitFor(
            [&] {
                keeper_->waitForDone();
                return QFile::exists(copyPath(DocumentKind::Plan, QStringLiteral(".pln")));
            },
            3000));
        QByteArray expected;
        QString error;
        QVERIFY(writeLessonRecords(session_->plan(), expected, error));
        QCOMPARE(fileBytes(copyPath(DocumentKind::Plan, QStringLiteral(".pln"))), expected);
    }

    // On a full disk the copy fails quietly and is written once there is room again.
    void fullDiskIsTriedAgain() {
        {
            FileSizeLimit full(64);
            QVERIFY(full.isActive());
            QVERIFY(session_->classDocument().setGrade(1, 1, 0, QStringLiteral("91")));
            QSignalSpy failed(keeper_.get(), &RecoveryKeeper::writeFailed);
            QVERIFY(failed.wait(3000));
            keeper_->waitForDone();
            QVERIFY(!QFile::exists(copyPath(DocumentKind::Class, QStringLiteral(".grd"))));
        }
        QVERIFY(classCopyIs(true));
    }
};

QTEST_GUILESS_MAIN(TestRecoveryKeeper)
#include "tst_recoverykeeper.moc"
