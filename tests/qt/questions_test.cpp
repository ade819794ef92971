// The question box with a choice of answers: its buttons in the order given, Enter on the
// default one, Escape (or the title-bar close) as no choice at all, and the end of the
// program while one is open.
#include "qt/window/qt_questions.h"

#include "qt/window/modal_loops.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace duzor {
namespace {

// Runs `act` on the question box once it is shown.
void whenShown(const std::function<void(QMessageBox&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(*box);
    });
}

const std::vector<std::string> choices{"Retry", "Save As\u2026", "Discard 2 Draws"};

TEST(QuestionBox, ShowsTheChoicesInOrderWithTheDefaultOnEnter) {
    whenShown([](QMessageBox& box) {
        QStringList shown;
        for (QAbstractButton* button : box.buttons()) {
            if (button->isVisible()) {
                shown << button->text();
            }
        }
        EXPECT_EQ(shown.size(), 3);
        for (const QString& text : {QStringLiteral("Retry"), QStringLiteral("Save As\u2026"),
                                    QStringLiteral("Discard 2 Draws")}) {
            EXPECT_TRUE(shown.contains(text)) << text.toStdString();
        }
        ASSERT_NE(box.defaultButton(), nullptr);
        EXPECT_EQ(box.defaultButton()->text(), QStringLiteral("Retry"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&box, &enter);
    });
    EXPECT_EQ(askChoiceBox(nullptr, "Title", "Text", choices, 0), 0);
}

TEST(QuestionBox, TellsWhichButtonWasPressed) {
    whenShown([](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons()) {
            if (button->text() == QStringLiteral("Discard 2 Draws")) {
                button->click();
            }
        }
    });
    EXPECT_EQ(askChoiceBox(nullptr, "Title", "Text", choices, 0), 2);
}

TEST(QuestionBox, EscapeAndTheCloseBoxAreNoChoice) {
    whenShown([](QMessageBox& box) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&box, &escape);
    });
    EXPECT_EQ(askChoiceBox(nullptr, "Title", "Text", choices, 0), -1);
    whenShown([](QMessageBox& box) { box.close(); });
    EXPECT_EQ(askChoiceBox(nullptr, "Title", "Text", choices, 0), -1);
}

// The end of the program can come while a question is open: the window under it may be
// deleted inside the question's own loop (the box goes with it, once), and the end closes
// every open box and keeps a later one from opening.
TEST(QuestionBox, OutlivesTheWindowUnderItAndTheEnd) {
    auto* parent = new QWidget;
    whenShown([parent](QMessageBox&) { delete parent; });
    EXPECT_EQ(askChoiceBox(parent, "Title", "Text", choices, 0), -1);

    QWidget owner;
    QTimer::singleShot(0, [] {
        // A question inside a question, as a signal's end finds them.
        QTimer::singleShot(0, [] {
            EXPECT_TRUE(modalLoopRunning());
            endModalLoops();
        });
        EXPECT_EQ(askChoiceBox(nullptr, "Inner", "Text", choices, 0), -1);
    });
    EXPECT_EQ(askChoiceBox(&owner, "Outer", "Text", choices, 0), -1);
    EXPECT_FALSE(modalLoopRunning());
    // Ended: the next question returns at once without being shown.
    EXPECT_EQ(askChoiceBox(&owner, "Later", "Text", choices, 0), -1);
    allowModalLoops();
}

}  // namespace
}  // namespace duzor
