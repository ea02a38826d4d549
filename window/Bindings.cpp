#include "window/Kelvaron.h"

#include "window/Label.h"
#include "window/Picture.h"
#include "window/TextBox.h"

namespace {

enum class Event { Click, MouseMove };
}  // namespace

// Which handler answers which event of which control: the one place where
// handlers are bound. A control or event missing here has no behaviour.
void Kelvaron::bindHandlers()
{
    struct Binding {
        ControlId control;
        Event event;
        void (Kelvaron::*handler)();
    };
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
    };

    for (const Binding& binding : bindings) {
        QWidget* widget = control(binding.control);
        auto call = [this, handler = binding.handler] { (this->*handler)(); };
        if (auto* lbl = qobject_cast<Label*>(widget)) {
            if (binding.event == Event::Click) {
                connect(lbl, &Label::click, this, call);
            } else {
                lbl->setMouseTracking(true);
                connect(lbl, &Label::mouseMove, this, call);
            }
        } else if (auto* pic = qobject_cast<Picture*>(widget)) {
            pic->setMouseTracking(true);
            connect(pic, &Picture::mouseMove, this, call);
        }
    }

    // The search box's own events.
    connect(txthledat_, &QLineEdit::textChanged, this, &Kelvaron::txthledat_Change);
    connect(txthledat_, &TextBox::keyDown, this, &Kelvaron::txthledat_KeyDown);
}
