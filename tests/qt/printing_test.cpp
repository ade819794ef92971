// Printing a screen through a real CUPS: a cupsd of the test's own (private configuration,
// spool, folder and port) with one PDF queue that writes what it prints to a file in the
// test's folder; the page goes through printPicture, the code the print dialog runs, and
// pdftotext finds the screen's texts, its title and its buttons in what came out. The
// print dialog and the preview go with the window under them.
#include "qt/window/printing.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "app/analyzer_app.h"
#include "history/draw_history.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/qt_window_system.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// A TCP connection to 127.0.0.1:`port` (0: a free port, bound and let go); the port, or 0.
quint16 localPort(quint16 port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    const bool ok = port == 0 ? ::bind(fd, any, length) == 0 && ::getsockname(fd, any, &length) == 0
                              : ::connect(fd, any, length) == 0;
    ::close(fd);
    return ok ? ntohs(address.sin_port) : 0;
}

void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A cupsd on a free port of 127.0.0.1 with everything it keeps under `root`, and one PDF
// queue "duzor" whose device is the file out/printed.pdf. (The cups-pdf backend cannot serve
// here: its settings and its output folder are fixed paths of the system.)
class PrivateCups {
  public:
    explicit PrivateCups(const QString& root) : root_(root) {
        port_ = localPort(0);
        if (port_ == 0) {
            return;
        }
        for (const char* folder : {"etc/ppd", "spool/tmp", "cache", "state", "log", "out"}) {
            QDir(root).mkpath(QLatin1String(folder));
        }
        // The filters run as the scheduler's own user: they may pass through the folders
        // (not list them) to read the queue's PPD.
        for (const QString& folder : {root, path("etc"), path("etc/ppd")}) {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                              QFileDevice::ExeOther);
        }
        writeFile(path("etc/cupsd.conf"),
                  QStringLiteral("Listen 127.0.0.1:%1\n"
                                 "LogLevel warn\nBrowsing No\nWebInterface No\n"
                                 "DefaultAuthType None\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                 "  </Limit>\n</Policy>\n")
                      .arg(port_)
                      .toUtf8());
        writeFile(path("etc/cups-files.conf"),
                  QStringLiteral("FileDevice Yes\nServerRoot %1/etc\nRequestRoot %1/spool\n"
                                 "TempDir %1/spool/tmp\nCacheDir %1/cache\nStateDir %1/state\n"
                                 "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                 "PageLog %1/log/page_log\n")
                      .arg(root)
                      .toUtf8());
        writeFile(path("etc/printers.conf"),
                  QStringLiteral("<DefaultPrinter duzor>\nInfo Duzor test queue\n"
                                 "DeviceURI file://%1\nState Idle\nAccepting Yes\n"
                                 "Shared No\n</DefaultPrinter>\n")
                      .arg(outputPath())
                      .toUtf8());
        // A PDF printer: what it is sent goes through CUPS's pdftopdf into the device file.
        writeFile(path("etc/ppd/duzor.ppd"),
                  "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                  "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
                  "*PCFileName: \"DUZOR.PPD\"\n*Manufacturer: \"Duzor\"\n"
                  "*Product: \"(Duzor test PDF queue)\"\n*ModelName: \"Duzor test PDF queue\"\n"
                  "*ShortNickName: \"Duzor test PDF queue\"\n*NickName: \"Duzor test PDF queue\"\n"
                  "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n"
                  "*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"1\"\n"
                  "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
                  "*cupsFilter2: \"application/pdf application/pdf 0 pdftopdf\"\n"
                  "*OpenUI *PageSize/Page Size: PickOne\n*DefaultPageSize: A4\n"
                  "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
                  "*CloseUI: *PageSize\n*DefaultImageableArea: A4\n"
                  "*ImageableArea A4: \"0 0 595 842\"\n*DefaultPaperDimension: A4\n"
                  "*PaperDimension A4: \"595 842\"\n");
        const QString cupsd =
            QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
        if (cupsd.isEmpty()) {
            return;
        }
        process_.setStandardErrorFile(path("log/cupsd_stderr"));
        process_.setStandardOutputFile(path("log/cupsd_stdout"));
        process_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), path("etc/cupsd.conf"),
                               QStringLiteral("-s"), path("etc/cups-files.conf")});
        if (!process_.waitForStarted(10000)) {
            return;
        }
        // Ready once it takes connections (or never, if it ended).
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
            if (localPort(port_) != 0) {
                running_ = true;
                return;
            }
            process_.waitForFinished(200);
        }
    }
    ~PrivateCups() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(10000)) {
                process_.kill();
                process_.waitForFinished();
            }
        }
    }
    bool running() const { return running_; }
    QString server() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    QString outputPath() const { return path("out/printed.pdf"); }
    QString errorLog() const {
        QFile log(path("log/error_log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

  private:
    QString path(const char* name) const { return root_ + u'/' + QLatin1String(name); }

    QString root_;
    quint16 port_ = 0;
    QProcess process_;
    bool running_ = false;
};

TEST(PrintingTest, AScreenPrintedThroughCupsHasItsTextsAsText) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        GTEST_SKIP() << "needs pdftotext (poppler-utils)";
    }
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    PrivateCups cups(root.path());
    if (!cups.running()) {
        GTEST_SKIP() << "no cupsd could start here";
    }
    // Qt's printing asks CUPS where CUPS_SERVER says, from its first use on.
    qputenv("CUPS_SERVER", cups.server().toUtf8());
    ASSERT_FALSE(QPrinterInfo::printerInfo(QStringLiteral("duzor")).isNull())
        << cups.errorLog().toStdString();

    QtWindowSystem windowSystem(nullptr, HostVisibility::offScreen);
    AnalyzerApp app(windowSystem, loadInitialDrawHistory());
    windowSystem.setEvents(&app);
    app.start();
    app.command(app.topWindow(), cmdLaunchFrequencyAnalyzer);
    QtWindowHost* host = windowSystem.hostOf(app.topWindow());
    ASSERT_NE(host, nullptr);

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QStringLiteral("duzor"));
    ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    ASSERT_TRUE(printPicture(printer, windowPicture(*host)));

    // The job is done when the queue has written the whole file.
    QByteArray printed;
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && !printed.contains("%%EOF") &&
           !cups.errorLog().contains(QLatin1String("Job stopped"))) {
        QFile file(cups.outputPath());
        if (file.open(QIODevice::ReadOnly)) {
            printed = file.readAll();
        }
        QThread::msleep(100);
    }
    ASSERT_TRUE(printed.startsWith("%PDF")) << cups.errorLog().toStdString();
    QProcess reader;
    reader.start(pdftotext, {cups.outputPath(), QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(30000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    for (const char* shown :
         {"Frequency Analyzer", "Past 2 Years - 208 Draws", "6 Months", "Exit"}) {
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << "\n" << text.toStdString();
    }
    app.endProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The end of the program can come while the print dialog or the preview is open: the
// window under it may be deleted inside the dialog's own loop, and the dialog goes with it
// once (a dialog on the stack would be deleted twice).
TEST(PrintingTest, TheDialogsGoWithTheWindowUnderThem) {
    const PrintedPicture picture{QStringLiteral("Test"), QSize(10, 10), [](QPainter&) {}};
    for (const auto run : {&printWithDialog, &previewWithDialog}) {
        auto* window = new QWidget;
        window->show();
        bool shown = false;
        QTimer::singleShot(0, [window, &shown] {
            shown = QApplication::activeModalWidget() != nullptr &&
                    QApplication::activeModalWidget()->parentWidget() == window;
            delete window;
        });
        run(window, picture);
        EXPECT_TRUE(shown);
    }
}

}  // namespace
}  // namespace duzor
