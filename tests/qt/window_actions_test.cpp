// The keys of every window host and the main window's drop: the picture copied and
// saved, undo and redo through the application, and a dropped CSV file offered for
// import with a confirmation that shows what changes.
#include "qt/window/window_actions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "../support/fixtures.h"
#include "app/analyzer_app.h"
#include "qt/startup/dropped_import.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/qt_window_system.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// Fixture with a running application whose undo, redo and drop handlers only count or record. The
// tests therefore see that a key or a drop reached its handler, while the history itself stays as
// loaded.
class WindowActions : public ::testing::Test {
  protected:
    WindowActions() {
        // The application is connected to the window system before start(), so that events of the
        // windows opened there already have a receiver.
        windowSystem_.setEvents(&app_);
        windowSystem_.setProgramActions({[this] { ++undos_; }, [this] { ++redos_; },
                                         [this](const QString& path) { dropped_ << path; }});
        app_.start();
    }
    ~WindowActions() override {
        app_.endProgram();
        // Objects handed to deleteLater() wait for an event loop, and none runs after the test.
        // Sending their deferred deletes here destroys them while app_ and windowSystem_, members
        // of this fixture, still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Looked up afresh at each call, because a command can put another window on top: a reference
    // taken before the command still means the earlier window.
    QtWindowHost& top() { return *windowSystem_.hostOf(app_.topWindow()); }
    QtWindowHost& mainHost() { return *windowSystem_.hostOf(app_.mainWindow()); }
    /// Triggers the host's action of `key`; false when it has none.
    bool press(QtWindowHost& host, const QKeySequence& key) {
        for (QAction* action : host.actions()) {
            if (action->shortcuts().contains(key)) {
                // Triggering the action directly needs neither keyboard focus nor an active
                // window. True tells the caller only that an action has this shortcut; what it did
                // is checked through the counters, the clipboard or the saved file.
                action->trigger();
                return true;
            }
        }
        return false;
    }
    /// Sends a drag of `urls` onto `host` and, when it is taken, drops it.
    bool drag(QtWindowHost& host, const QList<QUrl>& urls) {
        // The events keep only a pointer to this data, so it has to outlive both the enter and the
        // drop.
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(320, 200), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&host, &enter);
        // As in a real drag, a window that refuses the enter gets no drop.
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent drop(QPointF(320, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&host, &drop);
        // Whatever the drop has posted to the event loop runs here, before the caller looks at
        // dropped_.
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }

    // Declared before app_, which is built with a reference to it and is destroyed first.
    QtWindowSystem windowSystem_{nullptr, HostVisibility::offScreen};
    AnalyzerApp app_{windowSystem_, loadInitialDrawHistory()};
    int undos_ = 0;
    int redos_ = 0;
    QStringList dropped_;
};

TEST_F(WindowActions, CtrlCCopiesWhatTheWindowShowsAtItsPixelRatio) {
    app_.command(app_.topWindow(), cmdLaunchRegressionAnalyzer);
    QtWindowHost& host = top();
    const QImage picture = clientPicture(host);
    const qreal ratio = host.devicePixelRatioF();
    // The picture is measured in device pixels: at a ratio of 2 it would be 1280 x 880 for the
    // same 640 x 440 window.
    EXPECT_EQ(picture.size(), QSize(640, 440) * ratio);
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    // The canvas as painted, under its buttons.
    const QImage canvas = host.canvasImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture.pixel(10, 10), canvas.pixel(10, 10));
    // Only the top 390 of the 440 rows are compared, where the picture has to be the canvas and
    // nothing else; a button drawn over it would make the two differ.
    EXPECT_EQ(picture.copy(0, 0, 640, 390), canvas.copy(0, 0, 640, 390));

    // Emptied first, so that an image left by something earlier cannot pass for the copied one.
    QApplication::clipboard()->clear();
    ASSERT_TRUE(press(host, QKeySequence(Qt::CTRL | Qt::Key_C)));
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied.size(), picture.size());
    // QImage's equality compares the pixel format as well, so both sides are brought to RGB32.
    EXPECT_EQ(copied, picture.convertToFormat(QImage::Format_RGB32));
}

TEST_F(WindowActions, CtrlSSavesThePictureAsPngByDefault) {
    QTemporaryDir dir;
    QString caption;
    QString suggested;
    QString suffix;
    QTimer watchdog;
    watchdog.setInterval(10);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* name = dialog != nullptr ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        if (name != nullptr) {
            caption = dialog->windowTitle();
            suggested = name->text();
            suffix = dialog->defaultSuffix();
            // As a user would: into the folder, a name typed without a suffix, Save.
            dialog->setDirectory(dir.path());
            name->setText(QStringLiteral("main window"));
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, virtually
        }
    });
    watchdog.start();
    ASSERT_TRUE(press(mainHost(), QKeySequence(Qt::CTRL | Qt::Key_S)));
    watchdog.stop();
    EXPECT_EQ(caption, QStringLiteral("Save Picture"));
    EXPECT_EQ(suggested, QStringLiteral("Zentrova Duzor 6-33 Analyzer.png"));
    EXPECT_EQ(suffix, QStringLiteral("png"));
    const QString chosen = dir.filePath(QStringLiteral("main window"));
    const QString saved = chosen + QStringLiteral(".png");
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << saved.toStdString();
    EXPECT_TRUE(file.read(8).startsWith("\x89PNG"));
    const QImage back(saved);
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32),
              clientPicture(mainHost()).convertToFormat(QImage::Format_RGB32));

    EXPECT_EQ(withPictureSuffix(QStringLiteral("a.JPG")), QStringLiteral("a.JPG"));
    EXPECT_EQ(withPictureSuffix(QStringLiteral("a.v2")), QStringLiteral("a.v2.png"));
    const QString bmp = dir.filePath(QStringLiteral("x.bmp"));
    EXPECT_TRUE(saveClientPicture(mainHost(), bmp));
    EXPECT_TRUE(QFile(bmp).open(QIODevice::ReadOnly));
    EXPECT_FALSE(saveClientPicture(mainHost(), dir.filePath(QStringLiteral("no/such/x.png"))));
}

TEST_F(WindowActions, UndoAndRedoKeysOnEveryWindow) {
    ASSERT_TRUE(press(mainHost(), QKeySequence(Qt::CTRL | Qt::Key_Z)));
    app_.command(app_.topWindow(), cmdLaunchEntryDate);
    // Sent to the window that the command before it has just opened, so the order of the two
    // matters.
    app_.command(app_.topWindow(), cmdOpenSecondLevel);  // the Enter New Data screen
    ASSERT_TRUE(press(top(), QKeySequence(Qt::CTRL | Qt::Key_Z)));
    ASSERT_TRUE(press(top(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    ASSERT_TRUE(press(top(), QKeySequence(Qt::CTRL | Qt::Key_Y)));
    // Two undos, one from the main window and one from the screen; two redos, since Ctrl+Shift+Z
    // and Ctrl+Y both mean redo.
    EXPECT_EQ(undos_, 2);
    EXPECT_EQ(redos_, 2);
}

TEST_F(WindowActions, TheMainWindowTakesOneDroppedCsvFile) {
    QTemporaryDir dir;
    // No file is created at this path: whether a drop is taken depends on its URLs alone. The
    // upper-case suffix has to be accepted too.
    const QString csv = dir.filePath(QStringLiteral("draws.CSV"));
    // Three refusals: another suffix, more than one file, and an address that is not a local file.
    EXPECT_FALSE(drag(mainHost(), {QUrl::fromLocalFile(dir.filePath(QStringLiteral("a.txt")))}));
    EXPECT_FALSE(drag(mainHost(), {QUrl::fromLocalFile(csv), QUrl::fromLocalFile(csv)}));
    EXPECT_FALSE(drag(mainHost(), {QUrl(QStringLiteral("https://example.org/draws.csv"))}));
    EXPECT_TRUE(dropped_.isEmpty());
    EXPECT_TRUE(drag(mainHost(), {QUrl::fromLocalFile(csv)}));
    EXPECT_EQ(dropped_, QStringList{csv});
    // Screens take no drops.
    app_.command(app_.topWindow(), cmdLaunchPatterns);
    EXPECT_FALSE(top().acceptDrops());
}

// The file is only read: a source that offers a move (Shift held) is told copy, so that a
// file manager never deletes the file; one that offers nothing but a move is refused.
TEST_F(WindowActions, ADropIsACopy) {
    QTemporaryDir dir;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("draws.csv")))});
    for (const QEvent::Type type : {QEvent::DragEnter, QEvent::Drop}) {
        std::unique_ptr<QDropEvent> event;
        if (type == QEvent::DragEnter) {
            event =
                std::make_unique<QDragEnterEvent>(QPoint(320, 200), Qt::CopyAction | Qt::MoveAction,
                                                  &data, Qt::LeftButton, Qt::ShiftModifier);
        } else {
            event = std::make_unique<QDropEvent>(QPointF(320, 200), Qt::CopyAction | Qt::MoveAction,
                                                 &data, Qt::LeftButton, Qt::ShiftModifier);
        }
        // With both actions offered and Shift held, Qt proposes a move. Without this precondition
        // the copy expected below would prove nothing.
        ASSERT_EQ(event->proposedAction(), Qt::MoveAction);
        QApplication::sendEvent(&mainHost(), event.get());
        EXPECT_TRUE(event->isAccepted());
        EXPECT_EQ(event->dropAction(), Qt::CopyAction);
    }
    QCoreApplication::processEvents();
    // Two events were accepted but only the drop hands the file over; the enter merely announces
    // it.
    EXPECT_EQ(dropped_.size(), 1);
    QDragEnterEvent moveOnly(QPoint(320, 200), Qt::MoveAction, &data, Qt::LeftButton,
                             Qt::NoModifier);
    QApplication::sendEvent(&mainHost(), &moveOnly);
    EXPECT_FALSE(moveOnly.isAccepted());
}

// Runs `act` while a watchdog answers the first message box with `answer`; its text and
// detailed text.
struct Answered {
    QString text;
    // Stays empty when the box has no button that shows details.
    QString detailsBeforeAsking;
    QString details;
};
// A message box opened by `act` blocks it in a nested event loop, where the timer finds the box,
// reads it and clicks. When no box appears, the texts returned are empty.
Answered answering(QMessageBox::StandardButton answer, const std::function<void()>& act) {
    Answered seen;
    QTimer watchdog;
    watchdog.setInterval(10);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen.text = box->text();
            // The details are built when asked for: "Show Details..." first.
            for (QAbstractButton* button : box->buttons()) {
                // The button that shows the details has the action role, unlike the answers such
                // as Yes, No and Ok.
                if (box->buttonRole(button) == QMessageBox::ActionRole) {
                    seen.detailsBeforeAsking = box->detailedText();
                    button->click();
                }
            }
            seen.details = box->detailedText();
            QAbstractButton* button = box->button(answer);
            (button != nullptr ? button : box->buttons().front())->click();
        }
    });
    watchdog.start();
    act();
    return seen;
}

// Unlike the fixture above, this one lets the import work on the application's real history. Each
// test starts from a newly loaded one, so the counts of draws can be given as fixed numbers.
class DroppedImport : public ::testing::Test {
  protected:
    DroppedImport() {
        windowSystem_.setEvents(&app_);
        app_.start();
    }
    ~DroppedImport() override {
        app_.endProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The name is fixed because the messages quote it, and a second call replaces the first
    // content. The file is closed on return, so its bytes are written out before the import reads
    // them.
    QString write(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("draws.csv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    Answered drop(QMessageBox::StandardButton answer, const QByteArray& bytes) {
        const QString path = write(bytes);
        return answering(answer, [&] { importDroppedFile(app_, nullptr, path); });
    }

    QtWindowSystem windowSystem_{nullptr, HostVisibility::offScreen};
    AnalyzerApp app_{windowSystem_, loadInitialDrawHistory()};
    QTemporaryDir dir_;
};

// Four draws under a header line, of which the first, 1997-04-19, is the last one of the loaded
// history: three are new.
const QByteArray threeNewDraws =
    "date,n1,n2,n3,n4,n5,n6\n1997-04-19,3,7,9,12,13,31\n1997-04-23,1,2,3,4,5,6\n"
    "1997-04-26,1,2,3,4,5,7\n1997-04-30,1,2,3,4,5,8\n";

TEST_F(DroppedImport, TheConfirmationShowsWhatChangesAndYesImportsAsOneStep) {
    // No comes first and must leave the 231 draws alone, so that the Yes below starts from the
    // same history.
    const Answered no = drop(QMessageBox::No, threeNewDraws);
    EXPECT_EQ(no.text.toStdString(),
              "Add 3 new draws, Wednesday 1997-04-23 to Wednesday 1997-04-30 from draws.csv "
              "after the last draw of the history, Saturday 1997-04-19?\n\n1 draw of the file "
              "is in the history already and stays as it is.\n\nCtrl+Z undoes the import.");
    // Until the details are asked for, the box holds only an ellipsis in their place.
    EXPECT_EQ(no.detailsBeforeAsking.toStdString(), "\u2026");
    EXPECT_EQ(no.details.toStdString(),
              "Wednesday 1997-04-23: 1, 2, 3, 4, 5, 6\nSaturday 1997-04-26: 1, 2, 3, 4, 5, 7\n"
              "Wednesday 1997-04-30: 1, 2, 3, 4, 5, 8");
    EXPECT_EQ(app_.history().drawCount(), 231);

    drop(QMessageBox::Yes, threeNewDraws);
    EXPECT_EQ(app_.history().drawCount(), 234);
    // 231 and 3 make 234; a single undo takes all three back, so the import is one step and not
    // one for each draw.
    EXPECT_TRUE(app_.session().undoChange());
    EXPECT_EQ(app_.history().drawCount(), 231);
}

TEST_F(DroppedImport, ABadFileOrOneWithNothingNewChangesNothing) {
    const Answered bad = drop(QMessageBox::Ok, "1997-04-23,1,2,3,4,5,45\n");
    EXPECT_EQ(bad.text.toStdString(),
              "The draws of draws.csv cannot be imported.\n\ndraws.csv:1: column 7: 45 is not a "
              "number from 1 to 33.\n\nNothing has been changed.");
    const Answered known = drop(QMessageBox::Ok, "1997-04-19,3,7,9,12,13,31\n");
    EXPECT_EQ(known.text.toStdString(),
              "Every draw of draws.csv is in the history already (1 draw): there is nothing "
              "to add.");
    EXPECT_EQ(app_.history().drawCount(), 231);
    // Neither attempt may leave a step to undo, as nothing was changed.
    EXPECT_FALSE(app_.session().canUndo());
}

}  // namespace
}  // namespace duzor
