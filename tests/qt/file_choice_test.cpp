// The file dialogs of the menus: what each kind returns when accepted (the offered name
// of a save, the chosen file, the folder), nothing when cancelled, and nothing, without a
// crash, when the window under the dialog goes or the program ends while it is open.
#include "qt/window/file_choice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "qt/window/modal_loops.h"

namespace duzor {
namespace {

// Runs `act` on the file dialog once it is shown.
void whenShown(const std::function<void(QFileDialog&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

class FileChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        QFile file(path("draws.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder_;
};

TEST_F(FileChoiceTest, EachKindReturnsWhatWasChosenAndNothingWhenCancelled) {
    struct Case {
        FileChoice kind;
        QString start;
        const char* picked;  // the name typed before accepting; none: as offered
        QString expected;
    };
    const QString folder = QDir(folder_.path()).absolutePath();
    for (const Case& c : {
             Case{FileChoice::saveFile, path("new.csv"), nullptr, path("new.csv")},
             Case{FileChoice::openFile, folder, "draws.csv", path("draws.csv")},
             Case{FileChoice::folder, folder, nullptr, folder},
         }) {
        QWidget window;
        window.show();
        whenShown([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.parentWidget(), &window);
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose"));
            if (c.picked != nullptr) {
                dialog.selectFile(QString::fromLatin1(c.picked));
            }
            static_cast<QDialog&>(dialog).accept();  // as the Open or Save button does
        });
        EXPECT_EQ(chooseFile(&window, c.kind, QStringLiteral("Choose"), c.start,
                             QStringLiteral("CSV files (*.csv)")),
                  c.expected)
            << c.expected.toStdString();

        whenShown([](QFileDialog& dialog) { dialog.reject(); });
        EXPECT_TRUE(chooseFile(&window, c.kind, QStringLiteral("Choose"), c.start).isEmpty());
    }
}

// The end of the program can come while a file dialog is open: the window under it may
// be deleted inside the dialog's loop, or every loop told to end.
TEST_F(FileChoiceTest, NothingIsChosenWhenTheWindowOrTheProgramEndsMeanwhile) {
    auto* window = new QWidget;
    window->show();
    whenShown([window](QFileDialog&) { delete window; });
    EXPECT_TRUE(chooseFile(window, FileChoice::openFile, QStringLiteral("Choose"), folder_.path())
                    .isEmpty());

    QWidget owner;
    owner.show();
    whenShown([](QFileDialog&) { endModalLoops(); });
    EXPECT_TRUE(chooseFile(&owner, FileChoice::saveFile, QStringLiteral("Choose"), path("new.csv"))
                    .isEmpty());
    allowModalLoops();
}

}  // namespace
}  // namespace duzor
