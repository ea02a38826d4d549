#include "window/Accessible.h"

#include "window/Kelvaron.h"
#include "window/Label.h"
#include "window/Picture.h"

#include <QAccessibleWidget>

namespace {

// Whether a visible control in front of the widget covers all of it, as the
// list covers the info panel's labels: the user neither sees the widget nor
// reaches it with the mouse. Labels cover nothing; only their text is drawn.
bool covered(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent)
        return false;
    bool inFront = false;  // siblings later in the list lie in front
    for (const QObject* sibling : parent->children()) {
        if (sibling == widget) {
            inFront = true;
            continue;
        }
        const auto* other = qobject_cast<const QWidget*>(sibling);
        if (inFront && other && !other->isWindow() && other->isVisible() && !qobject_cast<const Label*>(other)
            && other->geometry().contains(widget->geometry()))
            return true;
    }
    return false;
}

bool isDecoration(const QWidget* widget)
{
    return qobject_cast<const Picture*>(widget) != nullptr;
}

class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(Label* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    // The role follows what a click on the label does, which the window
    // binds after making the label.
    QAccessible::Role role() const override
    {
        switch (label()->role()) {
        case Label::Role::Button: return QAccessible::Button;
        case Label::Role::Link: return QAccessible::Link;
        case Label::Role::Caption: break;
        }
        return QAccessible::StaticText;
    }

    // The caption as shown, blanks and all.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? label()->caption() : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (!state.invisible && covered(label()))
            state.offscreen = true;
        return state;
    }

    QStringList actionNames() const override
    {
        if (label()->role() == Label::Role::Caption)
            return {};
        return {pressAction()};
    }

    // Pressing is clicking: the label's click, where a click could reach the
    // label. It runs from the event loop, as a click does, so that the
    // caller does not wait on what the click shows (an error report waits
    // for the user).
    void doAction(const QString& action) override
    {
        if (action != pressAction() || label()->role() == Label::Role::Caption)
            return;
        Label* target = label();
        QMetaObject::invokeMethod(
            target,
            [target] {
                if (target->isVisible() && !covered(target))
                    emit target->click();
            },
            Qt::QueuedConnection);
    }

private:
    Label* label() const { return static_cast<Label*>(widget()); }
};

// The window reads as its controls without the pictures: a screen reader
// has nothing to say of a background, a hover bar or a photo.
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    int childCount() const override { return int(controls().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QWidgetList list = controls();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(controls().indexOf(qobject_cast<QWidget*>(child->object())));
    }

    // The control that a mouse event at the point would reach.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QWidget* window = widget();
        QWidget* hit = window->childAt(window->mapFromGlobal(QPoint(x, y)));
        while (hit && hit->parentWidget() != window)
            hit = hit->parentWidget();
        return hit && !isDecoration(hit) ? QAccessible::queryAccessibleInterface(hit) : nullptr;
    }

private:
    QWidgetList controls() const
    {
        QWidgetList list;
        for (QObject* child : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control && !control->isWindow() && !isDecoration(control))
                list << control;
        }
        return list;
    }
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    if (className == QLatin1String(Label::staticMetaObject.className()))
        return new AccessibleLabel(static_cast<Label*>(object));
    // Reached only through its own events (shown, hidden): no name, no
    // action, and no place among the window's children.
    if (className == QLatin1String(Picture::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (className == QLatin1String(Kelvaron::staticMetaObject.className()))
        return new AccessibleWindow(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void installAccessibleControls()
{
    QAccessible::installFactory(accessibleControl);
}
