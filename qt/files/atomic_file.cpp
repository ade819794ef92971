// Whole-file writes through a temporary of the program's own, and the removal of the
// temporaries that a killed save left.
#include "qt/files/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <ctime>

#include "qt/files/link_rule.h"

namespace duzor {
namespace {

// Each save runs as a chain of steps through step(), which asks the SaveDisk before the create,
// write, sync, rename and folder-sync calls and turns a refusal into an ordinary errno failure.
// writeFileAtomically settles the target, fills a temporary in the same folder and only then
// renames it, so a failure before the rename costs the temporary and not the target. The name
// built there from temporaryMark and randomSuffix is taken apart again by isOwnTemporaryName,
// which removeLeftoverTemporaries asks before it deletes; both sides must change together.
constexpr std::size_t chunkBytes = 64 * 1024;
constexpr int maxLinkHops = 40;
// A changed mark would make isOwnTemporaryName miss temporaries that already lie in a folder under
// the old one.
const QString temporaryMark = QStringLiteral(".duzor-save-");
constexpr int randomLength = 8;  // the letters and digits after the mark

class RealDisk final : public SaveDisk {
  public:
    int beforeStep(SaveStep) override { return 0; }
};

QString errorText(int code) {
    return qt_error_string(code);
}

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

qint64 nanoseconds(const struct timespec& t) {
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

QString randomSuffix() {
    // These are 62 characters and bounded(62) gives 0 to 61, so the closing zero byte is never
    // picked. isOwnTemporaryName accepts just these three ranges.
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < randomLength; ++i) {
        suffix += QLatin1Char(letters[QRandomGenerator::system()->bounded(62)]);
    }
    return suffix;
}

// Runs one step: the disk's verdict first, then the call itself (-1 with errno set when
// either fails).
template <typename Call>
auto step(SaveDisk& disk, SaveStep which, Call call) -> decltype(call()) {
    // A refusal returns before the loop below, so the call is not made and an injected EINTR is
    // not retried.
    if (const int injected = disk.beforeStep(which); injected != 0) {
        errno = injected;
        return -1;
    }
    decltype(call()) result;
    // A call that a signal interrupted is made again without asking the disk a second time.
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

// Takes the name only when it is free: renameat2 where the file system has it, a hard
// link and the removal of the temporary's name otherwise.
int renameNoReplace(const QByteArray& from, const QByteArray& to) {
    if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // These two codes mean that the kernel or the file system lacks the no-replace rename;
    // anything else, EEXIST above all, is the real answer and goes to the caller.
    if (errno != EINVAL && errno != ENOSYS) {
        return -1;
    }
    // link() fails with EEXIST when the name is taken, which gives the same guarantee as
    // RENAME_NOREPLACE. Until the unlink below, both names lead to the one file.
    if (link(from.constData(), to.constData()) != 0) {
        return -1;
    }
    unlink(from.constData());
    return 0;
}

}  // namespace

SaveDisk& realDisk() {
    static RealDisk disk;
    return disk;
}

FileState contentState(const QByteArray& bytes) {
    // The time stays 0, so operator== tells this state from one that carries a time; changedSince
    // compares size and hash instead.
    return FileState{true, bytes.size(), 0,
                     QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

QString followedPath(const QString& path) {
    QFileInfo info(path);
    // The hop limit ends a circle of links, which would otherwise be followed forever. A path that
    // is still a link after 40 hops is given back unchanged.
    for (int hop = 0; hop < maxLinkHops && info.isSymLink(); ++hop) {
        info.setFile(info.symLinkTarget());
    }
    return info.isSymLink() ? path : info.filePath();
}

Expected<FileState, WriteFailure> writeFileAtomically(const QString& path, std::string_view bytes,
                                                      WriteMode mode, SaveDisk& disk) {
    const auto fail = [](int code, const QString& why) {
        return Unexpected(WriteFailure{why, code, {}});
    };
    QString target = path;
    if (mode == WriteMode::replaceFollowingLink) {
        // The user's own name: its links followed only as the kernel would follow them.
        const Expected<QString, QString> followed = followOutputPath(path);
        if (!followed) {
            return fail(EACCES, followed.error());
        }
        target = *followed;
    }
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();

    QString temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary =
            folder + QStringLiteral("/.") + targetInfo.fileName() + temporaryMark + randomSuffix();
        const QByteArray name = native(temporary);
        fd = step(disk, SaveStep::create, [&name] {
            return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                          0666);
        });
        if (fd < 0 && errno != EEXIST) {
            const int code = errno;
            return fail(code, QStringLiteral("cannot create a file in %1: %2")
                                  .arg(QDir::toNativeSeparators(folder), errorText(code)));
        }
    }
    if (fd < 0) {
        return fail(EEXIST, QStringLiteral("cannot create a file in %1: %2")
                                .arg(QDir::toNativeSeparators(folder), errorText(EEXIST)));
    }
    const QByteArray temporaryName = native(temporary);
    auto abandon = [&](int code, const QString& why) {
        ::close(fd);
        ::unlink(temporaryName.constData());
        return fail(code, why);
    };

    // A replaced file keeps its permissions; a new one gets 0666 less the umask.
    struct stat old {};
    if (mode != WriteMode::newNameOnly && ::stat(native(target).constData(), &old) == 0 &&
        S_ISREG(old.st_mode)) {
        ::fchmod(fd, old.st_mode & 07777);
    }

    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t length = std::min(chunkBytes, bytes.size() - done);
        const ssize_t written =
            step(disk, SaveStep::write, [&] { return ::write(fd, bytes.data() + done, length); });
        if (written < 0) {
            const int code = errno;
            return abandon(code, done == 0 ? errorText(code)
                                           : QStringLiteral("only %1 of %2 bytes could be "
                                                            "written (%3)")
                                                 .arg(done)
                                                 .arg(bytes.size())
                                                 .arg(errorText(code)));
        }
        done += static_cast<std::size_t>(written);
    }
    if (step(disk, SaveStep::sync, [fd] { return ::fsync(fd); }) != 0) {
        const int code = errno;
        return abandon(code, errorText(code));
    }
    struct stat written {};
    ::fstat(fd, &written);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporaryName.constData());
        return fail(code, errorText(code));
    }

    const QByteArray targetName = native(target);
    const int renamed = step(disk, SaveStep::rename, [&] {
        return mode == WriteMode::newNameOnly
                   ? renameNoReplace(temporaryName, targetName)
                   : ::rename(temporaryName.constData(), targetName.constData());
    });
    if (renamed != 0) {
        const int code = errno;
        ::unlink(temporaryName.constData());
        return fail(code, errorText(code));
    }
    const FileState renamedFile{
        true, static_cast<qint64>(bytes.size()), nanoseconds(written.st_mtim),
        QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                 QCryptographicHash::Sha256)};

    // The new name is durable only once the folder that holds it is synced.
    const QByteArray folderName = native(folder);
    const int synced = step(disk, SaveStep::syncFolder, [&folderName] {
        const int dir = ::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) {
            return -1;
        }
        const int result = ::fsync(dir);
        const int code = errno;
        ::close(dir);
        errno = code;
        // Some file systems cannot sync a folder at all; the rename stands there anyway.
        return result != 0 && (code == EINVAL || code == ENOTSUP) ? 0 : result;
    });
    if (synced != 0) {
        const int code = errno;
        return Unexpected(WriteFailure{QStringLiteral("the folder %1 cannot be synced: %2")
                                           .arg(QDir::toNativeSeparators(folder), errorText(code)),
                                       code, renamedFile});
    }
    return renamedFile;
}

namespace {

// Whether `text` holds `count` ASCII digits from `from` on.
bool digitsAt(QStringView text, qsizetype from, qsizetype count) {
    // A count of zero is refused, so a recovery name that ends in a bare "-" does not pass.
    if (count <= 0 || from < 0 || from + count > text.size()) {
        return false;
    }
    const QStringView digits = text.sliced(from, count);
    return std::all_of(digits.begin(), digits.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "recovered-", the date and time as 8 and 6 digits, then nothing or "-" and a counter.
bool isRecoveryStamp(QStringView text) {
    constexpr QStringView head = u"recovered-";
    constexpr qsizetype stamp = 8 + 1 + 6;
    // The head takes 10 characters, so the first digits stand at 10 to 17, the hyphen at 18 and
    // the last digits at 19 to 24. The size test comes before text[18] is read.
    if (!text.startsWith(head) || !digitsAt(text, head.size(), 8) ||
        text.size() < head.size() + stamp || text[head.size() + 8] != u'-' ||
        !digitsAt(text, head.size() + 9, 6)) {
        return false;
    }
    const QStringView counter = text.sliced(head.size() + stamp);
    return counter.isEmpty() ||
           (counter.front() == u'-' && digitsAt(counter, 1, counter.size() - 1));
}

// Whether `text` is `prefix` followed by a recovery stamp.
bool isStampAfter(QStringView text, QStringView prefix) {
    return text.startsWith(prefix) && isRecoveryStamp(text.sliced(prefix.size()));
}

}  // namespace

bool isRecoveryFileName(const QString& name, const QString& target) {
    return name.startsWith(target) && isStampAfter(QStringView(name).sliced(target.size()), u".");
}

bool isOwnTemporaryName(const QString& name, const QString& target) {
    // "." target, maybe a recovery file's stamp, the mark, then the letters or digits.
    QStringView rest(name);
    // For the target "data" the shortest match has 1 + 4 + 12 + 8 = 25 characters, as in
    // ".data.duzor-save-Ab3dE6gH". The length test keeps the slices below within the name.
    if (!rest.startsWith(u'.') || !rest.sliced(1).startsWith(target) ||
        rest.size() < 1 + target.size() + temporaryMark.size() + randomLength) {
        return false;
    }
    rest = rest.sliced(1 + target.size());
    // Taken from the end, because a recovery stamp of varying length may stand between the target
    // and the mark.
    const QStringView random = rest.last(randomLength);
    if (!std::all_of(random.begin(), random.end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        })) {
        return false;
    }
    rest.chop(randomLength);
    if (!rest.endsWith(temporaryMark)) {
        return false;
    }
    rest.chop(temporaryMark.size());
    // What is left is empty for the target's own temporary, or ".recovered-" and the stamp for
    // that of a recovery file. Any other rest belongs to another file whose name merely begins
    // with the target's.
    return rest.isEmpty() || isStampAfter(rest, u".");
}

int removeLeftoverTemporaries(const QString& dataPath, std::chrono::seconds minAge) {
    // Temporaries lie beside the file that a link leads to, so the link is followed before the
    // folder and the name are taken.
    const QFileInfo data(followedPath(dataPath));
    const QDir folder = data.absoluteDir();
    // The latest modification time that still counts as left over. A younger temporary may belong
    // to a save under way in another process.
    const qint64 newest = nanoseconds(timespec{std::time(nullptr), 0}) -
                          static_cast<qint64>(minAge.count()) * 1000000000;
    int removed = 0;
    // The names begin with a dot, so they are listed only with QDir::Hidden.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!isOwnTemporaryName(name, data.fileName())) {
            continue;
        }
        const QByteArray path = native(folder.filePath(name));
        struct stat info {};
        // lstat looks at the entry itself, so a symlink under a matching name fails the
        // regular-file test. A file that vanished meanwhile is simply not counted.
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid() && nanoseconds(info.st_mtim) <= newest &&
            ::unlink(path.constData()) == 0) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace duzor
