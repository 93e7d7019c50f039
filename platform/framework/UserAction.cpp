#include "platform/framework/UserAction.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {

bool StartsAnAction(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// Lives while the action does: its deferred deletion is carried out only
// when control is back in the event loop that delivered the starting event,
// never in a loop that a box of the action runs.
QPointer<QObject> s_action;

class ActionWatch final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!s_action && StartsAnAction(event->type())) {
            s_action = new QObject;
            s_action->deleteLater();
        }
        return false;
    }
};

} // namespace

void UserAction::Watch()
{
    static QPointer<ActionWatch> watch;
    if (watch || !QCoreApplication::instance())
        return;
    watch = new ActionWatch;
    watch->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

void UserAction::WhenOver(QObject* context, std::function<void()> ended)
{
    if (s_action)
        QObject::connect(s_action.data(), &QObject::destroyed, context, [ended] { ended(); },
                         Qt::SingleShotConnection);
    else
        QTimer::singleShot(0, context, std::move(ended));
}
