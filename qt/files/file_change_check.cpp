// A kept file (the data file, the ticket register) now against the file as read.
#include "qt/files/file_change_check.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

#include "qt/files/regular_file.h"

namespace duzor {

qint64 modifiedNs(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return 0;
    }
    return static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

FileState currentState(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return {};
    }
    FileState state;
    // Read as the files themselves are: a pipe or a device put at the name is refused at
    // once, never waited on.
    const Expected<QByteArray, QString> read = readRegularFile(path, path, maxHistoryFileBytes);
    if (!read) {
        state.exists = true;  // something that is no readable file: no match for any read
        state.size = -1;
        return state;
    }
    state = contentState(*read);
    state.modifiedNs = modifiedNs(path);
    return state;
}

bool changedSince(const FileState& now, const FileState& read) {
    if (!now.exists) {
        return false;
    }
    return !read.exists || now.size != read.size || now.hash != read.hash;
}

}  // namespace duzor
