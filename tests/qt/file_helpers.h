#pragma once
// Reading and writing whole files in the Qt tests, and a file that stands for another
// user's.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "qt/locks/lock_file.h"

namespace duzor {

/// The bytes of the file at `path`; empty when it cannot be read.
inline QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Makes the file at `path` hold `bytes`, creating its folder when missing.
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

// Says that the file `planted` stands for is another user's (mallory's).
class PlantedByAnother final : public FileOwners {
  public:
    explicit PlantedByAnother(const QString& planted) {
        struct stat info {};
        EXPECT_EQ(lstat(QFile::encodeName(planted).constData(), &info), 0);
        inode_ = info.st_ino;
    }
    uid_t ownerOf(const struct stat& info) const override {
        return info.st_ino == inode_ ? 4242 : info.st_uid;
    }
    QString nameOf(uid_t uid) const override {
        return uid == 4242 ? QStringLiteral("mallory") : FileOwners::nameOf(uid);
    }

  private:
    ino_t inode_ = 0;
};

}  // namespace duzor
