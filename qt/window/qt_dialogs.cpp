// Modal dialogs built from the dialog resources.
#include "qt/window/qt_dialogs.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include "app/screen_table.h"
#include "qt/window/modal_loops.h"
#include "qt/window/program_icon.h"
#include "qt/window/qt_surface.h"
#include "qt/window/qt_text.h"

namespace duzor {
namespace {

// The label is a child of the dialog, which deletes it. Plain text keeps characters such as "<" or
// "&" from being read as markup, and wrapping breaks long text within the width the caller sets
// afterwards.
QLabel* textLabel(QDialog& dialog, const DialogControl& control, Qt::Alignment alignment) {
    auto* label = new QLabel(qtText(control.text), &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

// Makes the child widget for one control without placing it; buildResourceDialog sets its
// geometry. The dialog owns the widget, so callers must not delete it.
QWidget* controlWidget(QDialog& dialog, const DialogControl& control) {
    switch (control.kind) {
        case ControlKind::text:
            return textLabel(dialog, control, Qt::AlignLeft);
        case ControlKind::centredText:
            return textLabel(dialog, control, Qt::AlignHCenter);
        case ControlKind::icon: {
            auto* icon = new QLabel(&dialog);
            // At a device pixel ratio of 1.5 the factor is 2: the 32-pixel icon becomes 64 pixels
            // marked as ratio 2, and still takes 32 logical pixels.
            icon->setPixmap(pixelArtPixmap(bitmapImage(Bitmap::icon), dialog.devicePixelRatioF()));
            return icon;
        }
        case ControlKind::blackFrame: {
            auto* frame = new QFrame(&dialog);
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
            frame->setLineWidth(1);
            // A plain frame is drawn in the WindowText colour, so black is set there on a copy of
            // the palette.
            QPalette palette = frame->palette();
            palette.setColor(QPalette::WindowText, Qt::black);
            frame->setPalette(palette);
            return frame;
        }
        case ControlKind::okButton: {
            auto* button = new QPushButton(qtText(control.text), &dialog);
            // Enter presses the default button; accept() then ends the loop that runModalLoop
            // started.
            button->setDefault(true);
            QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
            return button;
        }
    }
    // Reached only for a kind with no case above; the caller skips a null widget.
    return nullptr;
}

}  // namespace

// Scales position and size alike: x 10, y 20, 100 wide, 50 high gives 20, 40, 200, 100.
QRect dialogPixels(const DialogRect& rect) {
    return QRect(rect.x * pixelsPerDialogUnit, rect.y * pixelsPerDialogUnit,
                 rect.width * pixelsPerDialogUnit, rect.height * pixelsPerDialogUnit);
}

std::unique_ptr<QDialog> buildResourceDialog(std::string_view resource, QWidget* parent) {
    const DialogDefinition* definition = findDialog(resource);
    if (definition == nullptr) {
        return nullptr;
    }
    // A caption with a close box and nothing else: no help or sizing button.
    auto dialog = std::make_unique<QDialog>(
        parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setWindowTitle(qtText(definition->caption));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setFont(programFont());
    // Child widgets inherit the dialog's palette and font, so the controls need no settings of
    // their own for these.
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, backgroundColour());
    palette.setColor(QPalette::Button, backgroundColour());
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);

    const QRect place = dialogPixels(definition->rect);
    dialog->setFixedSize(place.size());
    // The resource's position counts from the parent's top-left corner on the screen, or from the
    // screen origin without a parent.
    const QPoint origin = parent != nullptr ? parent->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    dialog->move(origin + place.topLeft());

    // Resource order matters: widgets made later come later in the tab order and lie above earlier
    // ones where they overlap.
    for (const DialogControl& control : definition->controls) {
        if (QWidget* widget = controlWidget(*dialog, control)) {
            widget->setGeometry(dialogPixels(control.rect));
        }
    }
    return dialog;
}

void runResourceDialog(QWidget* parent, std::string_view resource) {
    std::unique_ptr<QDialog> built = buildResourceDialog(resource, parent);
    if (built == nullptr) {
        return;
    }
    // From here the dialog is its parent's as well: it goes with the parent when the
    // parent is deleted while it is open, and only then.
    const QPointer<QDialog> dialog(built.release());
    // The result is dropped, since the dialog only informs. After endModalLoops() this returns at
    // once and the dialog is still deleted below.
    runModalLoop(*dialog);
    // Null if the parent deleted the dialog during the loop, and deleting null does nothing; a raw
    // pointer would be deleted twice here.
    delete dialog.data();
}

}  // namespace duzor
