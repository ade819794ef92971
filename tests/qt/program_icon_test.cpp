// The windows' icon, given once a window has been painted: the theme's icon when the theme
// has one, the built-in pixel art otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include "qt/window/program_icon.h"

namespace duzor {
namespace {

const QList<QSize> pixelArtSizes{{32, 32}, {64, 64}, {96, 96}, {128, 128}};

// A hicolor theme under `root`, with a 48 x 48 icon of the program's name when `withIcon`.
void writeTheme(const QString& root, bool withIcon) {
    const QString theme = root + QStringLiteral("/hicolor");
    ASSERT_TRUE(QDir().mkpath(theme + QStringLiteral("/48x48/apps")));
    QFile index(theme + QStringLiteral("/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write(
        "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
        "[48x48/apps]\nSize=48\nContext=Applications\nType=Fixed\n");
    index.close();
    if (withIcon) {
        QImage icon(48, 48, QImage::Format_RGB32);
        icon.fill(Qt::green);
        ASSERT_TRUE(
            icon.save(theme + QStringLiteral("/48x48/apps/io.github.zentrova.DuzorAnalyzer.png")));
    }
}

// The window icon's sizes once a widget has been painted and the events that follow have
// been served.
QList<QSize> iconSizesAfterFirstPaint() {
    QWidget widget;
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.resize(20, 20);
    widget.show();
    widget.repaint();
    // The theme is looked up from a zero timer, the filter deleted later: a few passes.
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return QApplication::windowIcon().availableSizes();
}

class ProgramIconTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedPaths_ = QIcon::themeSearchPaths();
        savedTheme_ = QIcon::themeName();
        savedIcon_ = QApplication::windowIcon();
        ASSERT_TRUE(folder_.isValid());
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    void TearDown() override {
        QIcon::setThemeSearchPaths(savedPaths_);
        QIcon::setThemeName(savedTheme_);
        QApplication::setWindowIcon(savedIcon_);
    }
    QTemporaryDir folder_;

  private:
    QStringList savedPaths_;
    QString savedTheme_;
    QIcon savedIcon_;
};

TEST_F(ProgramIconTest, TheThemesIconOnceAWindowIsPainted) {
    writeTheme(folder_.path(), true);
    QIcon::setThemeSearchPaths({folder_.path()});
    QApplication::setWindowIcon(QIcon());
    installProgramIcon();
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "nothing is made before the first paint";
    EXPECT_EQ(iconSizesAfterFirstPaint(), QList<QSize>{QSize(48, 48)});
}

TEST_F(ProgramIconTest, ThePixelArtWhenTheThemeHasNoIcon) {
    writeTheme(folder_.path(), false);
    QIcon::setThemeSearchPaths({folder_.path()});
    installProgramIcon();
    EXPECT_EQ(iconSizesAfterFirstPaint(), pixelArtSizes);
    const QImage icon = QApplication::windowIcon().pixmap(QSize(64, 64)).toImage();
    EXPECT_EQ(icon.size(), QSize(64, 64));
}

}  // namespace
}  // namespace duzor
