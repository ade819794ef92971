#pragma once
// The program's command line: every option in one table (commandLineOptions in
// option_table.h), parsed once by QCommandLineParser before any QApplication exists,
// and what the parse decides: start, print a text and end, or refuse the line. The values
// with rules are checked and handed on as read (the scale, the format, the prize table);
// each command's runner is a file of this folder.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "player/ledger.h"
#include "qt/window/vector_pictures.h"

namespace duzor {

class CommandLine {
  public:
    enum class Outcome {
        run,      // carry on: start the program, or run the command given
        print,    // print text() on standard output and end with code 0 (help, version)
        refused,  // print text() (one line) on standard error and end with code 2
    };

    /// Parses `arguments`, the program's name first (as QCoreApplication::arguments());
    /// `version` is what --version prints after the name.
    CommandLine(const QStringList& arguments, const QString& version);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    Outcome outcome() const { return outcome_; }
    /// The help or version text, or the one-line refusal naming the option.
    const QString& text() const { return text_; }

    /// Whether the option `name` (without dashes, as in the table) was given.
    bool isSet(const QString& name) const;
    /// The value of the option `name`; empty when not given.
    QString value(const QString& name) const;
    /// True when an option that needs no display was given: such a run ends without
    /// showing a window (snapshots, the export).
    bool runsWithoutWindow() const;
    /// True when a Qt option chose the platform (-platform NAME).
    bool choosesPlatform() const;
    /// The picture scale of --snapshot: 1, 1.25, 1.5, 2 or 3.
    double scale() const { return scale_; }
    /// The picture format of --snapshot: png unless --format chose svg or pdf.
    PictureFormat format() const { return format_; }
    /// The prize table of --check-tickets, when --prizes gave one.
    const std::optional<PrizeTable>& prizes() const { return prizes_; }
    /// The CSV file given as the one argument, as an absolute path, to offer for import
    /// when the program starts; empty when none was given.
    const QString& openFile() const { return openFile_; }

  private:
    std::unique_ptr<QCommandLineParser> parser_;
    Outcome outcome_ = Outcome::run;
    QString text_;
    double scale_ = 1.0;
    PictureFormat format_ = PictureFormat::png;
    std::optional<PrizeTable> prizes_;
    QString openFile_;
};

/// The program's name as the user calls it, in help texts and messages.
inline constexpr const char* programName = "duzor-analyzer";

}  // namespace duzor
