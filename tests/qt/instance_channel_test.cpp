// The request a second start sends the running instance: the activation token its
// launcher gave it is handed on whole, or not at all when it could break the line, and
// the first instance's answer comes back as the second start's outcome.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <future>

#include "qt/instance/instance_channel.h"

namespace duzor {
namespace {

TEST(InstanceChannel, TheActivationTokenIsHandedOnAndTheAnswerComesBack) {
    struct Row {
        const char* name;
        QByteArray given;
        QByteArray received;
        RaiseOutcome outcome;
        bool confirmed;
    };
    const std::vector<Row> rows{
        {"a token goes whole", "kwin-42_a.b:c", "kwin-42_a.b:c", RaiseOutcome::shown, true},
        {"none given", "", "", RaiseOutcome::shown, true},
        {"a token that would add a word is not sent", "two words", "", RaiseOutcome::shown, true},
        {"a token that would end the line is not sent", "x\nshow", "", RaiseOutcome::shown, true},
        {"no window open", "t", "t", RaiseOutcome::noWindow, false},
        {"Wayland without a token says it cannot", "", "", RaiseOutcome::noActivationToken, false},
    };
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("test.socket"));
        QByteArray received = "(not asked)";
        InstanceServer server(path, [&](const QByteArray& token) {
            received = token;
            return row.outcome;
        });
        ASSERT_TRUE(server.problem().isEmpty()) << server.problem().toStdString();
        // The second start waits for its answer; the server answers from this event loop.
        std::future<Expected<void, QString>> asked = std::async(
            std::launch::async, [&] { return askRunningInstanceToShow(path, row.given); });
        while (asked.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        const Expected<void, QString> shown = asked.get();
        const QString why = shown ? QString() : shown.error();
        EXPECT_EQ(shown.hasValue(), row.confirmed) << why.toStdString();
        EXPECT_EQ(received, row.received);
        if (row.outcome == RaiseOutcome::noActivationToken) {
            EXPECT_TRUE(why.contains(QStringLiteral("XDG_ACTIVATION_TOKEN"))) << why.toStdString();
        }
    }
}

}  // namespace
}  // namespace duzor
