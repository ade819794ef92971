#pragma once
// The keeper of one of the user's files in the Qt backend: its store (the draws' data
// file, the ticket register) written on a SaveThread of its own, so that a slow disk never
// holds up the window. The GUI thread only hands over a copy of what to write; Save As,
// the recovery file and reading the file again run on that thread too, behind the saves
// queued before them, while the GUI thread waits for them with its events served.
//
// `Store` is written from that thread alone from now on, and has
//   Expected<StoreSaved, StoreSaveFailure> save(const Content&);
//   Expected<void, QString> saveCopy(const QString& path, const Content&);
//   Expected<QString, QString> writeRecovery(const Content&);
//   Expected<Content, QString> reloadContent();
//   const QString& path() const;

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <string>
#include <utility>

#include "app/file_keeper.h"
#include "qt/files/kept_file_store.h"
#include "qt/files/save_thread.h"

namespace duzor {

template <typename Content, typename Store>
class StoreKeeper final : public FileKeeper<Content> {
  public:
    /// Saves through `store`, which from now on only this keeper uses.
    explicit StoreKeeper(Store& store) : store_(store) {}
    StoreKeeper(const StoreKeeper&) = delete;
    StoreKeeper& operator=(const StoreKeeper&) = delete;

    void setListener(SaveListener* listener) override { thread_.setListener(listener); }

    void save(std::uint64_t generation, Content content) override {
        thread_.save(generation, [this, content = std::move(content)]() {
            Expected<StoreSaved, StoreSaveFailure> saved = store_.save(content);
            if (saved) {
                return Expected<Saved, SaveFailure>(Saved{saved->notice});
            }
            const StoreSaveFailure& failure = saved.error();
            return Expected<Saved, SaveFailure>(Unexpected(SaveFailure{
                failure.why, failure.changedByOther, failure.retryable, failure.notice}));
        });
    }

    void finishSaves() override { thread_.finishSaves(); }

    Expected<void, std::string> saveCopy(const std::string& path, const Content& content) override {
        Expected<void, QString> saved;
        thread_.runOnThread([this, &saved, path = QString::fromStdString(path), content] {
            saved = store_.saveCopy(path, content);
        });
        if (!saved) {
            return Unexpected(saved.error().toStdString());
        }
        return {};
    }

    Expected<std::string, std::string> writeRecovery(std::uint64_t generation,
                                                     const Content& content) override {
        Expected<QString, QString> written = Unexpected(QString());
        thread_.runOnThread([this, &written, content] { written = store_.writeRecovery(content); });
        if (!written) {
            return Unexpected(written.error().toStdString());
        }
        thread_.noteRecovery(generation, *written);
        return QDir::toNativeSeparators(*written).toStdString();
    }

    Expected<Content, std::string> reload() override {
        Expected<Content, QString> found = Unexpected(QString());
        thread_.runOnThread([this, &found] { found = store_.reloadContent(); });
        if (!found) {
            return Unexpected(found.error().toStdString());
        }
        return *std::move(found);
    }

    std::string dataFileName() const override {
        return QDir::toNativeSeparators(QFileInfo(store_.path()).absoluteFilePath()).toStdString();
    }

  private:
    Store& store_;
    SaveThread thread_;  // last: it goes first, writing what is queued
};

}  // namespace duzor
