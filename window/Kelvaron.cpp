/*
 * Builds the frameless window and its controls from the design table and keeps every control in
 * controls_, indexed by ControlId. The constructor sets title, icon, fixed pixel size and
 * background colour. It then creates the controls, binds handlers, centres the window and runs
 * Form_Load, in that order. Handlers can only bind to widgets that exist, centring uses the fixed
 * size, and Form_Load writes to a label. The search box, list and option buttons are also kept in
 * typed members for the handlers.
 */
#include "window/Kelvaron.h"

#include "assets/EmbeddedPictures.h"
#include "platform/ListBox.h"
#include "window/Accessible.h"
#include "window/Design.h"
#include "window/Label.h"
#include "window/Picture.h"
#include "window/TextBox.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

namespace {

// Always Arial at a pixel size. Design points go through design::fontPixelSize, and 0 points gives
// 11 pixels.
QFont fontOf(const design::Font& wanted)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(wanted.points > 0 ? design::fontPixelSize(wanted.points) : 11);
    font.setBold(wanted.weight == design::Weight::Bold);
    return font;
}

}  // namespace

Kelvaron::Kelvaron(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // Before anything asks how the window reads (setting its title does).
    installAccessibleControls();
    setObjectName(QStringLiteral("Kelvaron"));
    setWindowTitle(QString::fromUtf8(design::kCaption));
    setWindowIcon(embedded::windowIcon());
    setFixedSize(design::toPixels(design::kClientWidthTwips), design::toPixels(design::kClientHeightTwips));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(design::kBackColor));
    setPalette(palette);
    setAutoFillBackground(true);

    createControls();
    bindHandlers();
    placeOnScreen();
    Form_Load();
}

// qobject_cast gives null for a control that is not a Label, so callers pass only label ids.
Label* Kelvaron::label(ControlId id) const
{
    return qobject_cast<Label*>(control(id));
}

void Kelvaron::setControlVisible(ControlId id, bool visible)
{
    control(id)->setVisible(visible);
}

void Kelvaron::createControls()
{
    const auto& table = design::controls();
    // Later siblings lie in front of earlier ones, so the controls are made
    // from the back (Image1) to the front; the windowed controls come last
    // and so lie above every label and picture.
    auto make = [this](const design::Control& row) {
        QWidget* widget = nullptr;
        switch (row.kind) {
        case design::Kind::Label: {
            auto* label = new Label(this);
            label->setCaption(QString::fromUtf8(row.caption));
            label->setFont(fontOf(row.font));
            label->setTextColor(QColor::fromRgb(row.color));
            label->setAlignment(row.align);
            widget = label;
            break;
        }
        case design::Kind::Picture: {
            auto* picture = new Picture(this);
            picture->setPicture(embedded::pixmap(row.picture), row.fit == design::Fit::Stretched);
            widget = picture;
            break;
        }
        case design::Kind::TextBox:
            widget = txthledat_ = new TextBox(this);
            widget->setFont(fontOf(row.font));
            break;
        case design::Kind::ListBox: widget = lstSeznam_ = new platform::ListBox(this); break;
        case design::Kind::OptionButton: {
            auto* button = new QRadioButton(QString::fromUtf8(row.caption), this);
            button->setFont(fontOf(row.font));
            widget = button;
            // Any option button other than optSearchType0 goes to slot 1.
            optSearchType_[row.id == ControlId::optSearchType0 ? 0 : 1] = button;
            break;
        }
        }
        widget->setObjectName(QString::fromLatin1(row.name));
        widget->setGeometry(design::toPixels(row.place));
        if (row.cursor == design::Pointer::Hand)
            widget->setCursor(embedded::handCursor());
        widget->setVisible(row.atStart == design::AtStart::Shown);
        // Each row is stored at its id's slot, so control(id) works only after make has run for
        // that row.
        controls_[indexOf(row.id)] = widget;
    };
    // Example: with Image1 at index 5, this loop makes rows 5, 4, 3, 2, 1, 0 and the next makes 6
    // up to kControlCount-1.
    for (std::size_t i = indexOf(ControlId::Image1) + 1; i-- > 0;)
        make(table[i]);
    for (std::size_t i = indexOf(ControlId::Image1) + 1; i < kControlCount; ++i)
        make(table[i]);

    // This colour shows only while lblmail is opaque, and the label starts transparent.
    label(ControlId::lblmail)->setBackColor(QColor::fromRgb(design::kMailBackColor));

    // The group makes the two buttons exclusive. Checking button 1 makes the second search type
    // the choice at start.
    auto* group = new QButtonGroup(this);
    group->addButton(optSearchType_[0], 0);
    group->addButton(optSearchType_[1], 1);
    optSearchType_[1]->setChecked(true);

    // The search box and the list are named by their captions, without the
    // blanks that place those on the screen.
    auto captionOf = [](ControlId id) { return QString::fromUtf8(design::control(id).caption).trimmed(); };
    txthledat_->setAccessibleName(captionOf(ControlId::lblHledany));
    lstSeznam_->setAccessibleName(captionOf(ControlId::lblNazev));

    // Tab goes search box, list, second option, first option, and the focus starts in the search
    // box.
    setTabOrder(txthledat_, lstSeznam_);
    setTabOrder(lstSeznam_, optSearchType_[1]);
    setTabOrder(optSearchType_[1], optSearchType_[0]);
    txthledat_->setFocus();
}

void Kelvaron::placeOnScreen()
{
    // The window is frameless, so rect() is the whole window. With no primary screen it keeps its
    // default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}
