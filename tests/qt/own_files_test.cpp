// Files the program names itself: a new file renamed over the name, so that what stood
// there (a planted symlink, a hard link) is replaced and never written through; folders
// that any user can plant things in are refused. Checked on the helper and on --snapshot.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "app/screen_table.h"
#include "file_helpers.h"
#include "program_process.h"
#include "qt/files/bad_file_aside.h"
#include "qt/files/own_files.h"
#include "qt/files/qt_history_store.h"

namespace duzor {
namespace {

bool isSymLink(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

class OwnFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkdir(folder()));
        writeFile(victim(), "the user's own");
    }
    QString folder() const { return dir_.filePath(QStringLiteral("out")); }
    QString target() const { return dir_.filePath(QStringLiteral("out/screen-0.png")); }
    QString victim() const { return dir_.filePath(QStringLiteral("victim.txt")); }
    QStringList entries() const {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir_;
};

TEST_F(OwnFilesTest, WhatStandsAtTheNameIsReplacedNeverWrittenThrough) {
    const QString nowhere = dir_.filePath(QStringLiteral("nowhere"));
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"nothing", [] {}},
        {"an older file", [&] { writeFile(target(), "old"); }},
        {"symlink to a file", [&] { ASSERT_TRUE(QFile::link(victim(), target())); }},
        {"dangling symlink", [&] { ASSERT_TRUE(QFile::link(nowhere, target())); }},
        {"hard link of a file",
         [&] {
             ASSERT_EQ(::link(QFile::encodeName(victim()).constData(),
                              QFile::encodeName(target()).constData()),
                       0);
         }},
    };
    for (const auto& [name, plant] : cases) {
        QFile::remove(target());
        plant();
        EXPECT_TRUE(writeNewFileOver(target(), "new picture")) << name;
        EXPECT_FALSE(isSymLink(target())) << name;
        EXPECT_EQ(contentOf(target()), "new picture") << name;
        EXPECT_EQ(contentOf(victim()), "the user's own") << name;
        EXPECT_FALSE(QFileInfo::exists(nowhere)) << name;
        EXPECT_EQ(entries(), QStringList{QStringLiteral("screen-0.png")}) << name;  // no leftover
    }
}

TEST_F(OwnFilesTest, AFailedWriteLeavesTheNameAsItWasAndNothingBeside) {
    ASSERT_TRUE(QDir().mkdir(target()));  // a folder in the name's place cannot be replaced
    EXPECT_FALSE(writeNewFileOver(target(), "x"));
    EXPECT_TRUE(QFileInfo(target()).isDir());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("screen-0.png")});
    const auto missing = writeNewFileOver(dir_.filePath(QStringLiteral("no/such/folder/f")), "x");
    ASSERT_FALSE(missing);
    EXPECT_FALSE(missing.error().isEmpty());
}

TEST_F(OwnFilesTest, AFolderAnyUserCanWriteIsRefusedUnlessSticky) {
    const QByteArray name = QFile::encodeName(folder());
    ::chmod(name.constData(), 0777);
    const Expected<void, QString> shared = checkFolderForOwnFiles(folder());
    ASSERT_FALSE(shared);
    EXPECT_TRUE(shared.error().contains(folder()));
    ::chmod(name.constData(), 01777);  // like /tmp: nobody can replace another's files
    EXPECT_TRUE(checkFolderForOwnFiles(folder()));
    ::chmod(name.constData(), 0755);
    EXPECT_TRUE(checkFolderForOwnFiles(folder()));
}

// Setting a bad data file aside to a name the program makes up: a symlink planted at
// that name is replaced by the file, never followed (QFile::rename copied through one).
TEST_F(OwnFilesTest, SettingABadFileAsideReplacesAPlantedSymlink) {
    const QString data = dir_.filePath(QStringLiteral("out/draws.csv"));
    const QDateTime now(QDate(2024, 1, 2), QTime(3, 4, 5));
    const QString aside = data + QStringLiteral(".unreadable-20240102-030405");
    const QString nowhere = dir_.filePath(QStringLiteral("nowhere"));
    for (const QString& pointee : {victim(), nowhere}) {
        QFile::remove(aside);
        writeFile(data, "not a history");
        ASSERT_TRUE(QFile::link(pointee, aside));
        QtHistoryStore store(data);
        const QString message = setBadFileAside(store, QStringLiteral("bad"), now);
        EXPECT_TRUE(message.contains(aside)) << message.toStdString();
        EXPECT_FALSE(isSymLink(aside));
        EXPECT_EQ(contentOf(aside), "not a history");
        EXPECT_FALSE(QFileInfo::exists(data));
        EXPECT_EQ(contentOf(victim()), "the user's own");
        EXPECT_FALSE(QFileInfo::exists(nowhere));
    }
    // An earlier file set aside under that name is kept; the next free name is taken.
    writeFile(data, "another bad one");
    QtHistoryStore store(data);
    setBadFileAside(store, QStringLiteral("bad"), now);
    EXPECT_EQ(contentOf(aside), "not a history");
    EXPECT_EQ(contentOf(aside + QStringLiteral("-2")), "another bad one");
}

// The snapshot itself: a screen-0.png symlink planted in its folder is replaced by the
// picture; the file it pointed to keeps its content.
TEST_F(OwnFilesTest, SnapshotReplacesAPlantedSymlinkAndLeavesItsTarget) {
    test::ProgramHome home;
    ASSERT_TRUE(QFile::link(victim(), target()));
    const test::ProgramRun r = home.run({QStringLiteral("--snapshot"), folder()});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(contentOf(victim()), "the user's own");
    EXPECT_FALSE(isSymLink(target()));
    EXPECT_EQ(QImage(target()).size(), QSize(640, 440));
    // A picture of every row of the screen table, screen-0.png first, and nothing else.
    QStringList pictures;
    for (const ScreenDefinition& row : screenTable()) {
        pictures << QStringLiteral("screen-%1.png").arg(stateNumber(row.identity.state));
    }
    QStringList written = entries();
    std::sort(pictures.begin(), pictures.end());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, pictures);
}

TEST_F(OwnFilesTest, SnapshotRefusesAFolderAnyUserCanWrite) {
    test::ProgramHome home;
    ::chmod(QFile::encodeName(folder()).constData(), 0777);
    const test::ProgramRun r = home.run({QStringLiteral("--snapshot"), folder()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QFile::encodeName(folder()))) << r.err.constData();
    EXPECT_TRUE(entries().isEmpty());
}

}  // namespace
}  // namespace duzor
