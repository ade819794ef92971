// One file of the user's kept through its keeper: the saves and their results, a file
// changed by another program, and every way the program ends with the changes saved,
// kept in a recovery file or knowingly let go.
#include "app/kept_file.h"

#include <utility>

namespace duzor {

std::string KeptWords::count(int n) const {
    return n == 1 ? "1 " + one : std::to_string(n) + " " + many;
}

std::string oneLine(std::string text) {
    std::string line;
    for (const char c : text) {
        if (c == '\n') {
            if (!line.empty() && line.back() != ' ') {
                line += ' ';
            }
        } else {
            line += c;
        }
    }
    return line;
}

KeptFile::KeptFile(Holder& holder, FileUser& user, KeptWords words)
    : holder_(holder), user_(user), words_(std::move(words)) {}

std::string KeptFile::why() const {
    return lastFailure_ ? lastFailure_->why : words_.unknownFailure;
}

void KeptFile::queueSave() {
    if (holder_.hasKeeper()) {
        holder_.queueSave(generation_);
    }
}

void KeptFile::startAfresh() {
    lastFailure_.reset();
    changedFilePending_ = false;
    firstCurrentGeneration_ = generation_ + 1;
}

void KeptFile::beginEnd(EndReason reason) {
    ending_ = true;
    unattended_ = reason != EndReason::user;
}

bool KeptFile::settleForEnd() {
    if (!holder_.hasKeeper()) {
        return true;
    }
    holder_.finishKeeperSaves();
    if (unsaved() && lastFailure_) {
        // Tried once more, as the message of the failed save promised.
        queueSave();
        holder_.finishKeeperSaves();
    }
    const bool copied = copiedGeneration_ == generation_;
    if (unsaved() && !unattended_ && !copied && !askBeforeEnding()) {
        return false;  // the user closed the question: the program runs on
    }
    // A signal during the question's Save As comes once the copy is written: it holds them.
    if (unsaved() && unattended_ && copiedGeneration_ != generation_) {
        keepInRecoveryFile();
    }
    return true;
}

void KeptFile::keepForLostDisplay() {
    if (holder_.hasKeeper() && unsaved() && copiedGeneration_ != generation_) {
        keepInRecoveryFile();
    }
}

bool KeptFile::endUnattended() {
    if (unattended_) {
        return false;
    }
    unattended_ = true;
    return true;
}

Expected<void, std::string> KeptFile::finishSaves() {
    if (holder_.hasKeeper()) {
        holder_.finishKeeperSaves();
    }
    if (!unsaved()) {
        return {};
    }
    return Unexpected(why());
}

void KeptFile::leaveEvent() {
    --eventDepth_;
    if (eventDepth_ == 0 && changedFilePending_ && !resolvingConflict_ && !ending_) {
        resolveChangedFile();
    }
}

void KeptFile::saveForSession() {
    if (!holder_.hasKeeper() || ending_) {
        return;
    }
    quiet_ = true;
    holder_.finishKeeperSaves();
    if (unsaved() && lastFailure_) {
        queueSave();
        holder_.finishKeeperSaves();
    }
    if (unsaved() && copiedGeneration_ != generation_) {
        keepInRecoveryFile();
    }
    quiet_ = false;
}

bool KeptFile::askBeforeEnding() {
    while (unsaved()) {
        const int count = holder_.unsavedCount();
        const std::string text =
            why() + "\n\n" + words_.count(count) + " entered or changed in this session " +
            (count == 1 ? "is" : "are") + " not saved. Try to save again, save " + words_.whole +
            " to another file, or end the program without " + (count == 1 ? "it" : "them") + "?";
        const int choice = user_.askChoice(
            text,
            {"Retry", "Save As\u2026",
             count == 1 ? "Discard 1 " + words_.oneTitle
                        : "Discard " + std::to_string(count) + " " + words_.manyTitle},
            0);
        if (unattended_) {
            return true;  // a signal came meanwhile: the recovery file keeps the changes
        }
        if (choice == 0) {
            queueSave();
            holder_.finishKeeperSaves();
        } else if (choice == 1) {
            if (saveElsewhere() || unattended_) {
                return true;
            }
        } else if (choice == 2) {
            return true;
        } else {
            return false;
        }
    }
    return true;
}

bool KeptFile::saveElsewhere() {
    const std::string path = user_.chooseSaveFile(words_.saveAsTitle, holder_.fileName());
    if (path.empty() || unattended_) {
        return false;
    }
    if (const Expected<void, std::string> copied = holder_.saveCopy(path); !copied) {
        user_.showMessage(copied.error());
        return false;
    }
    copiedGeneration_ = generation_;
    return true;
}

void KeptFile::keepInRecoveryFile() {
    const std::string lost = words_.count(holder_.unsavedCount());
    const Expected<std::string, std::string> recovery = holder_.writeRecovery(generation_);
    user_.tellWithoutWindow(
        oneLine(!recovery ? why() + " The " + lost + " not saved could not be kept either: " +
                                recovery.error() + "; they are lost."
                          : why() + " The " + lost + " not saved are kept in " + *recovery +
                                "; the next start offers to take them back."));
}

void KeptFile::historySaved(const SaveResult& result) {
    if (result.generation < firstCurrentGeneration_) {
        return;  // a save from before the file was read again: the reload has seen its effect
    }
    if (result.saved) {
        holder_.markSaved(result.generation);
        lastFailure_.reset();
        holder_.resultTaken();
        if (!result.saved->notice.empty() && !ending_ && !quiet_) {
            showSaveMessage(result.saved->notice);
        }
        return;
    }
    const SaveFailure& failure = result.saved.error();
    lastFailure_ = failure;
    holder_.resultTaken();
    if (ending_ || quiet_) {
        return;  // the end (or the session's save) deals with it
    }
    if (failure.changedByOther) {
        changedFilePending_ = true;
        if (eventDepth_ == 0 && !resolvingConflict_) {
            resolveChangedFile();
        }
        return;
    }
    showSaveMessage(failure.why + "\n\n" +
                    (failure.retryable ? words_.stayRetry : words_.stayNoRetry));
}

void KeptFile::showSaveMessage(const std::string& text) {
    // One at a time: a result that comes while the last one is shown tells the same.
    if (showingSaveMessage_) {
        return;
    }
    showingSaveMessage_ = true;
    user_.showMessage(text);
    showingSaveMessage_ = false;
}

void KeptFile::resolveChangedFile() {
    changedFilePending_ = false;
    if (!lastFailure_ || !lastFailure_->changedByOther || !unsaved()) {
        return;  // settled meanwhile
    }
    resolvingConflict_ = true;
    const std::string text = lastFailure_->why + "\n\nReload the file and apply your " +
                             words_.count(holder_.unsavedCount()) + " not saved to it again" +
                             words_.reloadNote + ", or save " + words_.whole + " to another file?";
    const int choice = user_.askChoice(text, {"Reload", "Save As\u2026", "Not Now"}, 0);
    if (!ending_) {
        if (choice == 0) {
            holder_.finishKeeperSaves();
            holder_.reloadChangedFile();
        } else if (choice == 1) {
            saveElsewhere();
        }
    }
    resolvingConflict_ = false;
}

}  // namespace duzor
