// A database that another program holds: the wait shows the wait cursor, a
// wait that runs out is said once in plain words with the engine's text, and
// a connection that a lock kept from opening opens at the next action.

#include "CoilDatabase.h"
#include "data/CDbRecordset.h"
#include "data/EditTransaction.h"
#include "platform/framework/UserAction.h"
#include "support/DatabaseLock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace {

// The opening that every lock message shares; the tests expect the engine's own text after the
// blank line, as in kBusy + "database is locked".
const QString kBusy = QStringLiteral("Another program is using the database, so this could not be done now. "
                                     "Try again in a moment.\n\n");
// Sets a column to its own value, so it needs write access to the database yet changes nothing and
// can run any number of times.
const QString kTouch = QStringLiteral("UPDATE TIPI_QUAMBORI SET DESCRIZIONE = DESCRIZIONE");

class ConnectionLockTest : public CoilDatabase {};

// One kind of database work in the table of cases: `what` names it in failure output, and `run`
// does the work on the given connection and returns whether it succeeded.
struct LockedAction {
    const char* what;
    std::function<bool(CDbConnection&)> run;
};

// Message boxes as the user meets them: while one is up, an event loop of
// its own runs, as it does for a modal box.
class ModalBoxes final : public MessageBoxPresenter {
public:
    // Replaces the presenter for as long as the object lives; the destructor installs nullptr, not
    // whatever presenter was there before.
    ModalBoxes() { MessageBoxPresenter::Install(this); }
    ~ModalBoxes() override { MessageBoxPresenter::Install(nullptr); }
    int Show(const QString& text, const QString&, unsigned) override
    {
        shown.push_back(text);
        // The nested loop delivers the events posted before the box showed, then the zero-delay
        // timer quits it, so the box answers IDOK at once without a user.
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        return IDOK;
    }
    QStringList shown;
};

// A window whose click runs an action, delivered by the application's event loop.
class ClickTarget final : public QWidget {
public:
    // Posts a release event and spins m_loop until mouseReleaseEvent has run the action and quit
    // it, so the action runs from inside event dispatch, as a real click's handler does.
    void Click(std::function<void()> action)
    {
        m_action = std::move(action);
        const QPointF at(5, 5);
        QCoreApplication::postEvent(this, new QMouseEvent(QEvent::MouseButtonRelease, at, mapToGlobal(at),
                                                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        m_loop.exec();
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override
    {
        m_action();
        m_loop.quit();
    }

private:
    std::function<void()> m_action;
    QEventLoop m_loop;
};

} // namespace

// Each kind of work fails under the lock with exactly one box, then succeeds on the next try once
// the lock is gone, showing nothing more.
TEST_F(ConnectionLockTest, EachKindOfActionSaysOnceThatAnotherProgramHoldsTheDatabase)
{
    const int coil = db.addCoil(2, 2, 1);
    const QString insert =
        QStringLiteral("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, 1, 1, 1)").arg(coil);
    const LockedAction actions[] = {
        {"statement", [&](CDbConnection& c) { return c.Execute(insert); }},
        {"query",
         [](CDbConnection& c) {
             CDbRecordset rows(&c);
             return rows.Open(2, QStringLiteral("Select * from COORDINATE"), 3, 1);
         }},
        {"transaction", [&](CDbConnection& c) { return EditTransaction::Run(c, [&] { return c.Execute(insert); }); }},
    };
    for (const LockedAction& action : actions) {
        boxes.shown.clear();
        {
            // The lock lives only in this block; leaving it releases the file before the retry
            // below.
            DatabaseLock lock(db.databasePath());
            EXPECT_FALSE(action.run(connection)) << action.what;
            ASSERT_EQ(boxes.shown.size(), 1u) << action.what;
            EXPECT_EQ(boxes.shown[0].caption, "SPIRENCO");
            EXPECT_EQ(boxes.shown[0].text, kBusy + "database is locked") << action.what;
            // The wait cursor went before the message came.
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        }
        EXPECT_TRUE(action.run(connection)) << action.what;
        EXPECT_EQ(boxes.shown.size(), 1u) << action.what;
    }
    // The statement and the transaction each inserted one row; the query inserted none.
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM COORDINATE")), 2);
}

TEST_F(ConnectionLockTest, TheWaitShowsTheWaitCursorUntilTheActionIsOver)
{
    DatabaseLock lock(db.databasePath(), DatabaseLock::Kind::Exclusive, 5000);
    // ReleaseAfter lets the lock go by itself after a delay; Execute still succeeds without a box,
    // so it waited instead of failing at once.
    lock.ReleaseAfter(150);
    EXPECT_TRUE(connection.Execute(kTouch));
    // The wait cursor is still set after Execute returns; only processing events, at the end of
    // the action, removes it.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ConnectionLockTest, ADatabaseDeletedWhileOpenSaysSoWhenWrittenTo)
{
    const int coil = db.addCoil(2, 2, 1);
    // The file goes away while the connection stays open, so it is the write inside the
    // transaction that finds it gone.
    ASSERT_TRUE(QFile::remove(db.databasePath()));
    EXPECT_FALSE(EditTransaction::Run(connection, [&] {
        return connection.Execute(
            QStringLiteral("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, 1, 1, 1)").arg(coil));
    }));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.endsWith(
        QStringLiteral("Description: The database file \"%1\" was deleted or moved while the program was running, so "
                       "nothing could be written to it. Put the file back and start the program again.")
            .arg(db.databasePath())))
        << boxes.shown[0].text.toStdString();
}

// Builds its own database and connection instead of using the fixture, whose SetUp asserts that
// the open succeeds.
TEST(ConnectionLockAtOpen, IsSaidOnceAndTheFirstActionAfterTheLockOpensTheConnection)
{
    ScratchDatabase db;
    db.enter();
    MessageBoxRecorder boxes;
    CDbConnection connection;
    const QString refused = kBusy + QStringLiteral("The database file \"%1\" cannot be read: database is locked")
                                        .arg(db.databasePath());
    {
        DatabaseLock lock(db.databasePath());
        EXPECT_FALSE(connection.OpenCoilDatabase(QStringLiteral("Quambori.udl")));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, refused);

        // The rest of the same action fails without another box.
        CDbRecordset sameAction(&connection);
        EXPECT_FALSE(connection.Execute(kTouch));
        EXPECT_FALSE(EditTransaction::RunOwn(connection, [] { return true; }));
        EXPECT_EQ(boxes.shown.size(), 1u);

        // The next action tries again: still locked, one box.
        QCoreApplication::processEvents();
        CDbRecordset nextAction(&connection);
        EXPECT_FALSE(nextAction.Open(3, QStringLiteral("Select * from TIPI_QUAMBORI"), 3, 1));
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].text, refused);
    }
    // The lock is gone and the action has ended, so this open succeeds, the connection serves the
    // Execute as well, and no new box shows.
    QCoreApplication::processEvents();
    CDbRecordset types(&connection);
    ASSERT_TRUE(types.Open(3, QStringLiteral("Select * from TIPI_QUAMBORI"), 3, 1));
    EXPECT_FALSE(types.IsEOF());
    EXPECT_TRUE(connection.Execute(kTouch));
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST(ConnectionLockAtOpen, IsSaidOnceInAnActionThatShowsAnotherBoxBeforeItNeedsTheDatabaseAgain)
{
    ScratchDatabase db;
    db.enter();
    ModalBoxes boxes;
    UserAction::Watch();
    CDbConnection connection;
    ClickTarget window;
    window.show();
    // Held for the whole test, so every attempt to open fails.
    DatabaseLock lock(db.databasePath());
    EXPECT_FALSE(connection.OpenCoilDatabase(QStringLiteral("Quambori.udl")));
    // Ends the action of the failed open, so the first click starts a new one and tries again.
    QCoreApplication::processEvents();

    // `second` comes after a box that runs an event loop of its own; the test expects no third
    // box, so that loop must not end the action and let `second` try the open again.
    const auto action = [&] {
        CDbRecordset first(&connection);
        AfxMessageBox(QStringLiteral("Another notice of the same action"));
        CDbRecordset second(&connection);
    };
    // Drops the box of the open above, so only the boxes of the click are counted.
    boxes.shown.clear();
    window.Click(action);
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_TRUE(boxes.shown[0].startsWith(kBusy));
    EXPECT_EQ(boxes.shown[1], "Another notice of the same action");

    // The next action tries again.
    boxes.shown.clear();
    window.Click(action);
    // Still locked: the second click again shows the lock box and then the notice.
    EXPECT_EQ(boxes.shown.size(), 2);
}
