#pragma once
// The modal loops of the program. Every dialog, message box and file dialog is made on
// the heap and run through runModalLoop, so that the end of the program (a signal, a lost
// display, the session's end) can come while one is open: whatever deletes the window
// under a dialog deletes the dialog with it and nothing else does, the hosts closed
// meanwhile wait until no loop runs, and endModalLoops() closes every open dialog and
// keeps any further one from opening.

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <utility>

namespace duzor {

/// Runs `dialog` modally and returns its result; QDialog::Rejected when the dialog was
/// deleted meanwhile, or at once, without showing it, once endModalLoops() was called.
int runModalLoop(QDialog& dialog);
/// True while a loop of runModalLoop runs.
bool modalLoopRunning();
/// Rejects every dialog whose loop runs (each returns Rejected) and makes any later
/// runModalLoop return at once: the program is ending.
void endModalLoops();
/// Undoes endModalLoops() (for tests that run more than one program in a process).
void allowModalLoops();

/// A dialog of type D owned here: made with `new` from the arguments (a parent among
/// them), deleted at the end of the scope unless its parent went first.
template <typename D>
class ModalDialog {
  public:
    template <typename... Args>
    explicit ModalDialog(Args&&... args) : dialog_(new D(std::forward<Args>(args)...)) {}
    ~ModalDialog() { delete dialog_.data(); }
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    /// The dialog, null once it is gone.
    D* get() const { return dialog_.data(); }
    D* operator->() const { return dialog_.data(); }
    /// Runs the loop; Rejected when the dialog is gone.
    int exec() { return dialog_.isNull() ? QDialog::Rejected : runModalLoop(*dialog_); }

  private:
    QPointer<D> dialog_;
};

/// A message box with an OK button over `parent` (the screen when null).
void showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text);

}  // namespace duzor
