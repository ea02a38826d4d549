#include "window/Kelvaron.h"

#include "window/Label.h"
#include "window/Picture.h"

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
}
