// The first start's word on where the built-in history ends: due while there is no data
// file and the user has not ticked "Don't show this again", shown over the main window,
// and kept away by the tick.
#include "qt/startup/first_start.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "history/draw_history.h"

namespace duzor {
namespace {

class FirstStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           folder_.filePath("config"));
    }
    QString dataFile() const { return folder_.filePath(QStringLiteral("draws.csv")); }

    /// Runs showHistoryEndNoticeWhenDue over a shown window; the text of the message that
    /// came (empty when none), answered with `tick` ticked or not.
    QString shownNotice(bool tick) {
        QWidget main;
        main.show();
        QString shown;
        QTimer watcher;
        watcher.setInterval(10);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box->objectName() != QLatin1String("historyEndNotice")) {
                return;
            }
            EXPECT_EQ(box->parentWidget(), &main);
            shown = box->text();
            box->checkBox()->setChecked(tick);
            box->accept();
        });
        watcher.start();
        showHistoryEndNoticeWhenDue(main, history_, dataFile());
        // The message comes from the event loop, after the window is shown; its own loop
        // ends when it is answered.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return shown;
    }

    QTemporaryDir folder_;
    DrawHistory history_ = loadInitialDrawHistory();
};

TEST_F(FirstStartTest, AFreshHomeIsToldWhereTheHistoryEndsUntilTheBoxIsTicked) {
    const QString text = shownNotice(false);
    EXPECT_TRUE(text.contains(QStringLiteral("ends on Saturday April 19, 1997")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("File \u25B8 Import Draws\u2026")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"Enter New or Change Old Data\"")));
    // Not ticked: it comes again at the next start, until it is.
    EXPECT_FALSE(shownNotice(true).isEmpty());
    EXPECT_TRUE(shownNotice(false).isEmpty());
    EXPECT_FALSE(historyEndNoticeDue(dataFile()));
}

TEST_F(FirstStartTest, ADataFileMeansTheDrawsAreTheUsersOwn) {
    QFile file(dataFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(historyEndNoticeDue(dataFile()));
    EXPECT_TRUE(shownNotice(false).isEmpty());
}

}  // namespace
}  // namespace duzor
