// Following the links of an output name as the kernel's protected-symlinks rule does.
#include "qt/files/link_rule.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace duzor {
namespace {

// Turns a name the user gave into the file to write, or into the reason it is refused.
// followOutputPath walks the links one at a time with lstat, so the owner and folder of a link are
// judged before its target is used, and then checks the folder where the walk ended. Owners pass
// through one replaceable function, which setOwnerOfForTests sets and ownerOf reads.
constexpr int maxLinkHops = 40;

OwnerOf& ownerSeam() {
    static OwnerOf seam;
    return seam;
}

uid_t ownerOf(const QString& path, uid_t realOwner) {
    return ownerSeam() ? ownerSeam()(path, realOwner) : realOwner;
}

bool anyoneWrites(const struct stat& folder) {
    return (folder.st_mode & S_IWOTH) != 0;
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace

OwnerOf setOwnerOfForTests(OwnerOf ownerOf) {
    OwnerOf previous = std::move(ownerSeam());
    ownerSeam() = std::move(ownerOf);
    return previous;
}

Expected<QString, QString> followOutputPath(const QString& path) {
    const QString given = QFileInfo(path).absoluteFilePath();
    QString current = given;
    for (int hop = 0; hop <= maxLinkHops; ++hop) {
        struct stat link {};
        if (::lstat(QFile::encodeName(current).constData(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            break;
        }
        const QString folder = QFileInfo(current).absolutePath();
        struct stat holder {};
        if (::stat(QFile::encodeName(folder).constData(), &holder) == 0 && anyoneWrites(holder) &&
            (holder.st_mode & S_ISVTX) != 0) {
            const uid_t linkOwner = ownerOf(current, link.st_uid);
            if (linkOwner != ::geteuid() && linkOwner != ownerOf(folder, holder.st_uid)) {
                return Unexpected(
                    QStringLiteral("%1 is a link that another user put in the shared folder "
                                   "%2, so it is not followed")
                        .arg(shown(current), shown(folder)));
            }
        }
        const QString target = QFileInfo(current).symLinkTarget();
        if (target.isEmpty() || hop == maxLinkHops) {
            current = given;  // a loop: the name itself, which the rename replaces
            break;
        }
        current = target;
    }
    const QString folder = QFileInfo(current).absolutePath();
    struct stat holder {};
    if (::stat(QFile::encodeName(folder).constData(), &holder) == 0 && S_ISDIR(holder.st_mode) &&
        anyoneWrites(holder) && (holder.st_mode & S_ISVTX) == 0) {
        return Unexpected(QStringLiteral("any user can write the folder %1 and replace files in it")
                              .arg(shown(folder)));
    }
    return current;
}

}  // namespace duzor
