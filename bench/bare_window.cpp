// A bare Qt 6 Widgets program with what the analyzer's main window shows: a menu bar of two
// menus over a 640 x 440 client area with eleven push buttons, in the same style and font.
// It has no history, no canvas and no paint of its own: scripts/bench --startup compares the
// analyzer's start-up against it. With DUZOR_EXIT_AFTER_FIRST_PAINT set, it ends right after
// its client area is first painted, as the analyzer does.
#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class ClientArea final : public QWidget {
  public:
    ClientArea() {
        setFixedSize(640, 440);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
        if (qEnvironmentVariableIsSet("DUZOR_EXIT_AFTER_FIRST_PAINT")) {
            QCoreApplication::exit(0);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Windows"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(11);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFont(font);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* menuBar = new QMenuBar(&window);
    menuBar->setNativeMenuBar(false);
    menuBar->addMenu(QStringLiteral("About"))->addAction(QStringLiteral("About"));
    QMenu* help = menuBar->addMenu(QStringLiteral("Help"));
    for (int i = 1; i <= 10; ++i) {
        help->addAction(QStringLiteral("Help %1").arg(i));
    }
    layout->setMenuBar(menuBar);
    auto* client = new ClientArea;
    layout->addWidget(client);
    struct Button {
        const char* text;
        int x, y, width, height;
    };
    const Button buttons[] = {{"Frequency Analyses", 10, 260, 229, 35},
                              {"Regression Analyses", 30, 295, 229, 35},
                              {"Conjunction Analyses", 50, 330, 229, 35},
                              {"'OVERDUE' Chart", 70, 365, 229, 35},
                              {"Frequency Chart", 90, 400, 229, 35},
                              {"Patterns", 399, 260, 229, 35},
                              {"Skipping Habit Table", 379, 295, 229, 35},
                              {"Archives and Trend Analyses", 359, 330, 229, 35},
                              {"Enter New or Change Old Data", 339, 365, 229, 35},
                              {"Random Generator", 319, 400, 229, 35},
                              {"Exit Program", 259, 260, 120, 70}};
    for (const Button& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.text), client);
        button->setGeometry(b.x, b.y, b.width, b.height);
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return QApplication::exec();
}
