// The keys every window host has beyond its buttons and menu, and the main window's drop.
#include "qt/window/window_actions.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "qt/window/modal_loops.h"
#include "qt/window/qt_text.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/vector_pictures.h"

namespace duzor {
namespace {

// The suffixes the save knows and the format each writes.
const char* formatOfSuffix(const QString& suffix) {
    // Matching ignores case, so "Chart.JPG" gives "jpg" and then "JPEG". The raster names go to
    // QImage::save as its format argument. "SVG" and "PDF" serve only to mark the suffix as known,
    // because saveClientPicture draws those two as vectors before it gets to QImage::save.
    const QString s = suffix.toLower();
    if (s == QLatin1String("png")) {
        return "PNG";
    }
    if (s == QLatin1String("jpg") || s == QLatin1String("jpeg")) {
        return "JPEG";
    }
    if (s == QLatin1String("bmp")) {
        return "BMP";
    }
    if (s == QLatin1String("svg")) {
        return "SVG";
    }
    if (s == QLatin1String("pdf")) {
        return "PDF";
    }
    // Null means the suffix is unknown or missing; withPictureSuffix relies on this to decide when
    // to append ".png".
    return nullptr;
}

// The window's title as a file name: "'OVERDUE' Chart" -> "OVERDUE Chart",
// "Zentrova 'Duzor 6/33' Analyzer" -> "Zentrova Duzor 6-33 Analyzer".
QString pictureName(const QString& title) {
    QString name;
    // Letters, digits, spaces and hyphens stay, a slash turns into a hyphen so that it cannot
    // split the path, and every other character is dropped.
    for (const QChar c : title) {
        if (c.isLetterOrNumber() || c == u' ' || c == u'-') {
            name += c;
        } else if (c == u'/') {
            name += u'-';
        }
    }
    // A dropped character can leave two spaces side by side: "A & B" becomes "A  B" here and "A B"
    // after simplified(), which also trims the ends.
    name = name.simplified();
    return name.isEmpty() ? QStringLiteral("Duzor 6-33 Analyzer") : name;
}

void copyPicture(QtWindowHost& host) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setImage(clientPicture(host));
    }
}

}  // namespace

void savePictureAs(QtWindowHost& host) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    const QString png = QStringLiteral("PNG pictures (*.png)");
    const QString jpeg = QStringLiteral("JPEG pictures (*.jpg *.jpeg)");
    const QString bmp = QStringLiteral("BMP pictures (*.bmp)");
    const QString svg = QStringLiteral("SVG pictures (*.svg)");
    const QString pdf = QStringLiteral("PDF documents (*.pdf)");
    ModalDialog<QFileDialog> dialog(&host, QStringLiteral("Save Picture"), folder);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters({png, svg, pdf, jpeg, bmp});
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->selectFile(pictureName(host.windowTitle()) + QStringLiteral(".png"));
    QFileDialog* chooser = dialog.get();
    QObject::connect(chooser, &QFileDialog::filterSelected, chooser, [=](const QString& filter) {
        chooser->setDefaultSuffix(filter == jpeg  ? QStringLiteral("jpg")
                                  : filter == bmp ? QStringLiteral("bmp")
                                  : filter == svg ? QStringLiteral("svg")
                                  : filter == pdf ? QStringLiteral("pdf")
                                                  : QStringLiteral("png"));
    });
    // The host may be gone when the dialog returns (the program ended meanwhile).
    const QPointer<QtWindowHost> guard(&host);
    if (dialog.exec() != QDialog::Accepted || guard.isNull() || dialog.get() == nullptr ||
        dialog->selectedFiles().isEmpty()) {
        return;
    }
    const QString path = withPictureSuffix(dialog->selectedFiles().front());
    if (const Expected<void, QString> saved = saveClientPicture(host, path); !saved) {
        showMessageBox(&host, QMessageBox::Warning, QStringLiteral("Save Picture"),
                       QStringLiteral("The picture could not be saved to %1: %2.")
                           .arg(QDir::toNativeSeparators(path), saved.error()));
    }
}

namespace {

void addKey(QtWindowHost& host, const QList<QKeySequence>& keys, std::function<void()> run) {
    // The host is the action's parent, so the action and the references its handler holds go away
    // with the window.
    auto* action = new QAction(&host);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &host, std::move(run));
    // A shortcut works only once its action belongs to a widget; being the action's parent is not
    // enough.
    host.addAction(action);
}

// The one local CSV file of a drag, or an empty text.
QString droppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return {};
    }
    const QUrl url = data->urls().front();
    // compare() returns zero for equal texts, so a nonzero result here means the suffix is not
    // "csv".
    if (!url.isLocalFile() ||
        QFileInfo(url.toLocalFile()).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive)) {
        return {};
    }
    return url.toLocalFile();
}

// Takes drags of one CSV file; the import runs after the drop has ended, so that its
// dialogs do not hold up the program the file came from.
class FileDropFilter final : public QObject {
  public:
    // The actions are held by reference, so functions set after the window was opened are still
    // found at the time of a drop.
    FileDropFilter(QtWindowHost& host, const ProgramActions& actions)
        : QObject(&host), host_(host), actions_(actions) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched != &host_ ||
            (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)) {
            return QObject::eventFilter(watched, event);
        }
        // Drag-enter and drag-move events derive from QDropEvent in Qt, so one cast serves all
        // three types.
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = droppedFile(drop->mimeData());
        if (path.isEmpty() || !actions_.importFile ||
            !drop->possibleActions().testFlag(Qt::CopyAction)) {
            // Returning true after ignore() ends the handling here, so the host's own handlers do
            // not see the refused drag.
            drop->ignore();
            return true;
        }
        // The file is only read: whatever the source proposes, the answer is a copy, so
        // that no file manager deletes the user's file as after a move.
        drop->setDropAction(Qt::CopyAction);
        // accept() keeps the copy action just set; acceptProposedAction() would put the source's
        // proposal back.
        drop->accept();
        if (type == QEvent::Drop) {
            // The path is captured by value because the drag's data is not kept past the event.
            // With the host as context, the call is dropped if the window is destroyed first, and
            // this filter, a child of the host, lives just as long.
            QTimer::singleShot(0, &host_, [this, path] {
                if (actions_.importFile) {
                    actions_.importFile(path);
                }
            });
        }
        return true;
    }

  private:
    QtWindowHost& host_;
    const ProgramActions& actions_;
};

}  // namespace

QImage clientPicture(QtWindowHost& host) {
    host.flushPendingPaint();
    const qreal ratio = host.devicePixelRatioF();
    // The image is sized in device pixels: at a ratio of 1.5, 640 x 440 becomes 960 x 660. Setting
    // the ratio on the image before drawing lets render() go on working in client coordinates.
    QImage picture(QSize(clientWidth, clientHeight) * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    picture.fill(backgroundColour());
    host.clientArea()->render(&picture);
    return picture;
}

QString withPictureSuffix(const QString& path) {
    return formatOfSuffix(QFileInfo(path).suffix()) != nullptr ? path
                                                               : path + QStringLiteral(".png");
}

Expected<void, QString> saveClientPicture(QtWindowHost& host, const QString& path) {
    const char* format = formatOfSuffix(QFileInfo(path).suffix());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Unexpected(file.errorString());
    }
    // SVG and PDF: the window drawn again as vectors, its texts as text.
    if (const std::optional<PictureFormat> vector = pictureFormatNamed(QFileInfo(path).suffix());
        vector && *vector != PictureFormat::png) {
        const QString title = host.windowTitle();
        const QByteArray picture =
            *vector == PictureFormat::svg ? clientSvg(host, title) : clientPdf(host, title);
        if (file.write(picture) != picture.size() || !file.commit()) {
            return Unexpected(file.errorString());
        }
        return {};
    }
    if (!clientPicture(host).save(&file, format != nullptr ? format : "PNG")) {
        file.cancelWriting();
        return Unexpected(file.error() != QFileDevice::NoError
                              ? file.errorString()
                              : QStringLiteral("the picture cannot be written in that format"));
    }
    if (!file.commit()) {
        return Unexpected(file.errorString());
    }
    return {};
}

void addWindowKeys(QtWindowHost& host, const ProgramActions& actions) {
    addKey(host, {QKeySequence(Qt::CTRL | Qt::Key_C)}, [&host] { copyPicture(host); });
    addKey(host, {QKeySequence(Qt::CTRL | Qt::Key_S)}, [&host] { savePictureAs(host); });
    // Whether an undo function exists is tested at each key press, not when the key is added, so
    // the key can be set up before the program supplies one.
    addKey(host, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [&actions] {
        if (actions.undo) {
            actions.undo();
        }
    });
    addKey(host,
           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
           [&actions] {
               if (actions.redo) {
                   actions.redo();
               }
           });
}

void acceptFileDrops(QtWindowHost& host, const ProgramActions& actions) {
    // Without this flag Qt delivers no drag events to the host, and the filter would have nothing
    // to see.
    host.setAcceptDrops(true);
    host.installEventFilter(new FileDropFilter(host, actions));
}

}  // namespace duzor
