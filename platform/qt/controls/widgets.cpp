// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/widgets.h"

#include <QApplication>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "platform/dialogs/dialog_input.h"
#include "platform/qt/controls/list.h"
#include "platform/qt/controls/palette.h"
#include "platform/qt/text/encoding.h"

namespace platform::qt {
namespace {

// Builds the widget for a control from its specification and wires the user's actions back to the
// core. CreateControlWidget picks a builder by kind, then does what the kinds share: geometry,
// stacking, palette and showing. The signal handlers capture the control's handle by value and
// pass it with each report, so they need no lookup. Each connection has the widget as its context
// and ends with it, and the panel, as the parent, owns the widget.
QWidget* CreateEdit(HWND control, const ControlSpec& controlSpec, QWidget* panel) {
    auto* edit = new QLineEdit(DecodeWindowText(controlSpec.text), panel);
    edit->setFrame(true);
    // textEdited is emitted for the user's edits but not for setText, so a text set by the program
    // is not reported as typing.
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [control](const QString& text) { ReportEditText(control, EncodeCp1252(text)); });
    return edit;
}

QWidget* CreateStatic(const ControlSpec& controlSpec, QWidget* panel) {
    auto* label = new QLabel(DecodeWindowText(controlSpec.text), panel);
    // By default a label guesses the format, and a text that looks like markup would be shown as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment((controlSpec.centered ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return label;
}

QWidget* CreateListBox(HWND control, const ControlSpec& controlSpec, QWidget* panel) {
    auto* list = new QtListBox(panel);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollBarPolicy(controlSpec.scrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);  // long listings lay out at once
    if (!controlSpec.border) list->setFrameShape(QFrame::NoFrame);
    // The selection, not the current row: a list that takes the focus makes a row current unselected.
    // The selection model is the list's own: the program's changes, made with the list's signals
    // blocked, report nothing here either.
    QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list, [control, list] {
        const int row = list->selectedRow();
        // A selection that has just been cleared reads as -1 and is not a click.
        if (row >= 0 && !list->signalsBlocked()) ReportListClick(control, row);
    });
    QObject::connect(list, &QAbstractItemView::doubleClicked, list,
                     [control](const QModelIndex& index) { ReportListDoubleClick(control, index.row()); });
    return list;
}

// A push button whose face (the toolkit's standard icon and its text) fits the template's small size:
// icon and text side by side where there is room, else the icon above the text.
class FaceButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The style draws only the bevel, from an option whose text and icon are emptied, and the face
    // is then laid out by hand inside the contents rectangle the style gives for the same option.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        // The classic dotted focus mark inside the face, apart from the outline of the default button.
        if (option.state & QStyle::State_HasFocus) {
            painter.save();
            painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
            // A one-pixel pen draws a rectangle one pixel wider and taller than its size, so -4 on
            // the right and bottom leaves the same three-pixel margin as 3 on the left and top.
            painter.drawRect(rect().adjusted(3, 3, -4, -4));
            painter.restore();
        }
        const QFontMetrics metrics = fontMetrics();
        const int textWidth = metrics.horizontalAdvance(text());
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QPalette::ColorRole role = QPalette::ButtonText;
        const int gap = 3;
        // The icon is a square no taller than the contents. A side of 0 stands for no icon and
        // takes the one-row layout however wide the text is.
        int side = std::min(iconSize().width(), area.height());
        if (icon().isNull()) side = 0;
        // With a 16-pixel icon and a 40-pixel text the row needs 16 + 3 + 40 = 59 pixels. In an
        // area 70 wide it fits: the icon starts (70 - 19 - 40) / 2 = 5 pixels in and the text 24
        // pixels in. An area 50 wide stacks them instead.
        if (side == 0 || side + gap + textWidth <= area.width()) {
            const int left = area.left() + (area.width() - (side > 0 ? side + gap : 0) - textWidth) / 2;
            if (side > 0)
                icon().paint(&painter, QRect(left, area.center().y() - side / 2, side, side), Qt::AlignCenter, mode);
            const QRect textArea(left + (side > 0 ? side + gap : 0), area.top(), textWidth, area.height());
            style()->drawItemText(&painter, textArea, Qt::AlignCenter, palette(), isEnabled(), text(), role);
            return;
        }
        // Stacked, the icon gets only the height the text line leaves: with a 14-pixel line, a
        // 16-pixel icon keeps its size in an area 30 high and shrinks to 10 in one 24 high. The
        // lower bound of 0 covers an area shorter than the text.
        side = std::max(0, std::min(side, area.height() - metrics.height()));
        const int top = area.top() + (area.height() - side - metrics.height()) / 2;
        icon().paint(&painter, QRect(area.center().x() - side / 2, top, side, side), Qt::AlignCenter, mode);
        const QRect textArea(area.left(), top + side, area.width(), metrics.height());
        style()->drawItemText(&painter, textArea, Qt::AlignCenter, palette(), isEnabled(), text(), role);
    }
};

// The standard icons of OK and Cancel, read from their image files once for the style that draws
// them rather than for every dialog, and kept with the application.
class FaceIcons final : public QObject {
public:
    explicit FaceIcons(QStyle* style)
        : QObject(qApp),
          style_(style),
          ok_(style->standardIcon(QStyle::SP_DialogOkButton)),
          cancel_(style->standardIcon(QStyle::SP_DialogCancelButton)) {}

    // One set of icons is kept at a time, so a call with another style deletes the last set, and a
    // reference returned earlier must not be held across it; the buttons take their icon at once.
    // Both pointers turn null when their object is destroyed: the set is rebuilt if the
    // application has deleted it, and a new style at a dead style's address is not mistaken for
    // the old one.
    static const QIcon& of(QStyle* style, ButtonFace face) {
        static QPointer<FaceIcons> icons;
        if (icons == nullptr || icons->style_ != style) {
            delete icons.data();
            icons = new FaceIcons(style);
        }
        return face == ButtonFace::Ok ? icons->ok_ : icons->cancel_;
    }

private:
    QPointer<QStyle> style_;
    QIcon ok_;
    QIcon cancel_;
};

QWidget* CreatePushButton(HWND control, const ControlSpec& controlSpec, QWidget* panel) {
    auto* button = new FaceButton(panel);
    switch (controlSpec.face) {
    case ButtonFace::Ok:
        button->setText(QStringLiteral("OK"));
        button->setIcon(FaceIcons::of(button->style(), ButtonFace::Ok));
        break;
    case ButtonFace::Cancel:
        button->setText(QStringLiteral("Cancel"));
        button->setIcon(FaceIcons::of(button->style(), ButtonFace::Cancel));
        break;
    case ButtonFace::Text:
        button->setText(DecodeWindowText(controlSpec.text));
        break;
    }
    // Enter is the dialog manager's; the default look only shows which button Enter presses.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setProperty(kDialogDefaultProperty, controlSpec.id == IDOK ? kDefaultIfNoOther : kNotDefault);
    // The low four bits of the style hold the button's type. This test comes last so that it
    // outranks the one by id: an OK button with this type ends as kDefaultButton, not
    // kDefaultIfNoOther.
    if ((controlSpec.style & 0x0F) == BS_DEFPUSHBUTTON) button->setProperty(kDialogDefaultProperty, kDefaultButton);
    QObject::connect(button, &QPushButton::clicked, button, [control] { ReportButtonClick(control); });
    return button;
}

QWidget* CreateShade(const ControlSpec& controlSpec, QWidget* panel) {
    auto* frame = new QFrame(panel);
    switch (controlSpec.shade) {
    case ShadeStyle::HorizontalLine:
        frame->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        break;
    case ShadeStyle::VerticalLine:
        frame->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        break;
    case ShadeStyle::GroupFrame:
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        break;
    }
    // Group frames surround other controls: beneath them, and clicks pass through to them.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

}  // namespace

QWidget* CreateControlWidget(HWND control, const ControlSpec& controlSpec, QWidget* panel) {
    QWidget* widget = nullptr;
    // Each case must set the widget, since the lines below use it without a null test; a new
    // control kind needs a case here.
    switch (controlSpec.kind) {
    case ControlKind::Edit:
        widget = CreateEdit(control, controlSpec, panel);
        break;
    case ControlKind::Static:
        widget = CreateStatic(controlSpec, panel);
        break;
    case ControlKind::ListBox:
        widget = CreateListBox(control, controlSpec, panel);
        break;
    case ControlKind::PushButton:
        widget = CreatePushButton(control, controlSpec, panel);
        break;
    case ControlKind::Shade:
        widget = CreateShade(controlSpec, panel);
        break;
    }
    // The rectangle's right and bottom are exclusive, so left 10 and right 60 give a width of 50.
    widget->setGeometry(controlSpec.rect.left, controlSpec.rect.top, controlSpec.rect.right - controlSpec.rect.left,
                        controlSpec.rect.bottom - controlSpec.rect.top);
    // This puts the frame under the controls already on the panel; those created later are stacked
    // above it anyway.
    if (controlSpec.kind == ControlKind::Shade) widget->lower();
    if (controlSpec.kind == ControlKind::Edit || controlSpec.kind == ControlKind::ListBox)
        widget->setPalette(EnabledTextPalette(widget->palette()));
    // A child added to a panel that is already visible stays hidden until it is shown explicitly.
    widget->show();
    return widget;
}

}  // namespace platform::qt
