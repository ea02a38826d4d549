/*
 * Wires the window's handlers to its controls from one static table. Each row names a control, an
 * event and a member function, and the loop turns the row into a Qt connection. A Click row on a
 * label also sets the label's role, which AccessibleLabel reads to present the label as a button
 * or a link. A MouseMove row switches mouse tracking on first. The search box is connected
 * separately, after the loop.
 */
#include "window/Kelvaron.h"

#include "window/Label.h"
#include "window/Picture.h"
#include "window/TextBox.h"

namespace {

// The two events the table can bind: Click maps to a label's click signal, and MouseMove maps to a
// label's or a picture's mouseMove signal.
enum class Event { Click, MouseMove };

}  // namespace

// Which handler answers which event of which control: the one place where
// handlers are bound. A control or event missing here has no behaviour.
void Kelvaron::bindHandlers()
{
    // One row of the table; clickRole is read only on Click rows.
    struct Binding {
        ControlId control;
        Event event;
        void (Kelvaron::*handler)();
        // A label that a click acts on is a button to assistive technology,
        // or a link where the click opens one.
        Label::Role clickRole = Label::Role::Button;
    };
    // No control has two rows for the same event, so the order of the rows decides nothing. Labels
    // with no Click row keep the role they were made with.
    static const Binding bindings[] = {
        {ControlId::lblKonec, Event::Click, &Kelvaron::lblKonec_Click},

        {ControlId::lblDemoverze, Event::Click, &Kelvaron::lblDemoverze_Click},
        {ControlId::lblPlne, Event::Click, &Kelvaron::lblPlne_Click},
        {ControlId::lblTipy, Event::Click, &Kelvaron::lblTipy_Click},
        {ControlId::lblTrainery, Event::Click, &Kelvaron::lblTrainery_Click},
        {ControlId::lblProgramy, Event::Click, &Kelvaron::lblProgramy_Click},
        {ControlId::lblRecenze, Event::Click, &Kelvaron::lblRecenze_Click},
        {ControlId::lblPreview, Event::Click, &Kelvaron::lblPreview_Click},
        {ControlId::lblNavody, Event::Click, &Kelvaron::lblNavody_Click},
        {ControlId::lblhardware, Event::Click, &Kelvaron::lblhardware_Click},
        {ControlId::lblStory, Event::Click, &Kelvaron::lblStory_Click},

        {ControlId::lblDemoverze, Event::MouseMove, &Kelvaron::lblDemoverze_MouseMove},
        {ControlId::lblPlne, Event::MouseMove, &Kelvaron::lblPlne_MouseMove},
        {ControlId::lblTipy, Event::MouseMove, &Kelvaron::lblTipy_MouseMove},
        {ControlId::lblTrainery, Event::MouseMove, &Kelvaron::lblTrainery_MouseMove},
        {ControlId::lblProgramy, Event::MouseMove, &Kelvaron::lblProgramy_MouseMove},
        {ControlId::lblRecenze, Event::MouseMove, &Kelvaron::lblRecenze_MouseMove},
        {ControlId::lblPreview, Event::MouseMove, &Kelvaron::lblPreview_MouseMove},
        {ControlId::lblNavody, Event::MouseMove, &Kelvaron::lblNavody_MouseMove},
        {ControlId::lblhardware, Event::MouseMove, &Kelvaron::lblhardware_MouseMove},
        {ControlId::lblStory, Event::MouseMove, &Kelvaron::lblStory_MouseMove},
        {ControlId::lblInfo, Event::MouseMove, &Kelvaron::lblInfo_MouseMove},
        {ControlId::lblKonec, Event::MouseMove, &Kelvaron::lblKonec_MouseMove},
        {ControlId::lblTarkun, Event::MouseMove, &Kelvaron::lblTarkun_MouseMove},
        {ControlId::lblwww, Event::MouseMove, &Kelvaron::lblwww_MouseMove},
        {ControlId::lblmail, Event::MouseMove, &Kelvaron::lblmail_MouseMove},
        {ControlId::Image1, Event::MouseMove, &Kelvaron::Image1_MouseMove},

        {ControlId::lblInfo, Event::Click, &Kelvaron::lblInfo_Click},

        {ControlId::lblTarkun, Event::Click, &Kelvaron::lblTarkun_Click, Label::Role::Link},
        {ControlId::lblmail, Event::Click, &Kelvaron::lblmail_Click, Label::Role::Link},
        {ControlId::lblwww, Event::Click, &Kelvaron::lblwww_Click, Label::Role::Link},
    };

    for (const Binding& binding : bindings) {
        // If the widget is neither a Label nor a Picture, both casts below fail and the row binds
        // nothing.
        QWidget* widget = control(binding.control);
        // One lambda shape serves every handler. With this as the connection's context, Qt drops
        // the connection when the window is destroyed.
        auto call = [this, handler = binding.handler] { (this->*handler)(); };
        if (auto* lbl = qobject_cast<Label*>(widget)) {
            if (binding.event == Event::Click) {
                // AccessibleLabel offers its press action and a button or link role only to labels
                // whose role is not Caption, so the role is set here alongside the click.
                lbl->setRole(binding.clickRole);
                connect(lbl, &Label::click, this, call);
            } else {
                // Without mouse tracking, Qt delivers mouse moves only while a button is held, so
                // the hover handlers would not run.
                lbl->setMouseTracking(true);
                connect(lbl, &Label::mouseMove, this, call);
            }
        } else if (auto* pic = qobject_cast<Picture*>(widget)) {
            // Image1 is the only picture in the table, and it is bound only for its mouse move.
            pic->setMouseTracking(true);
            connect(pic, &Picture::mouseMove, this, call);
        }
    }

    // The search box's own events.
    connect(txthledat_, &QLineEdit::textChanged, this, &Kelvaron::txthledat_Change);
    // The text box has no row in the table because the loop binds only labels and pictures.
    connect(txthledat_, &TextBox::keyDown, this, &Kelvaron::txthledat_KeyDown);
}
