#include "toolkit/accessible_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

#ifdef Q_OS_WIN
#include "toolkit/uia_notification.h"
#endif

namespace {

QAccessibleInterface* notice_as_notification(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String("AccessibleNotice") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

AccessibleNotice::AccessibleNotice(QWidget* parent) : QWidget(parent)
{
    static const bool notices_installed = [] {
        QAccessible::installFactory(notice_as_notification);
        return true;
    }();
    Q_UNUSED(notices_installed);
    // Never on the screen: it exists for assistive technology alone.
    hide();
}

void AccessibleNotice::announce(const QString& message)
{
    setAccessibleName(message);
    // Appearing is what a screen reader listens for on Linux (Qt 6.4 passes no alert to its
    // accessibility bus); the alert is what platforms that have one listen for. On Windows
    // Qt 6.4 makes neither heard, so the notification is raised there directly.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
#ifdef Q_OS_WIN
    raise_uia_notification(window()->windowHandle(), message, objectName());
#endif
}
