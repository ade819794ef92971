// A drag source for the tests of a real drop on the program's main window: a small window
// titled "Drag Source" that, when a mouse button goes down on it, drags the one file given
// as a text/uri-list offering copy and move (move proposed, as a file manager's drag of a
// file within one disk does). On standard output it says "drag started", then "drag
// action: A" whenever a target's answer changes the action, and when the drag is over
// "drop action: A" (A being copy, move, link or none), so that a test can wait for each
// step. It then runs on, since on X11 the drag returns as soon as the drop is sent and the
// target reads the file's name from the source after that; the test ends it.
// Usage: drag_source FILE
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <optional>

namespace {

class DragSource final : public QWidget {
  public:
    explicit DragSource(QString path) : path_(std::move(path)) {
        setWindowTitle(QStringLiteral("Drag Source"));
        setFixedSize(120, 120);
    }

  protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path_)});
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        connect(drag, &QDrag::actionChanged, this,
                [](Qt::DropAction action) { say("drag action", action); });
        say("drag started");
        say("drop action", drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction));
    }

  private:
    static void say(const char* what, std::optional<Qt::DropAction> action = std::nullopt) {
        if (!action) {
            std::printf("%s\n", what);
        } else {
            std::printf("%s: %s\n", what,
                        *action == Qt::CopyAction   ? "copy"
                        : *action == Qt::MoveAction ? "move"
                        : *action == Qt::LinkAction ? "link"
                                                    : "none");
        }
        std::fflush(stdout);
    }

    QString path_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: drag_source FILE\n", stderr);
        return 2;
    }
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.move(0, 0);
    source.show();
    return QApplication::exec();
}
