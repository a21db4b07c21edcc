#pragma once

#include <QString>
#include <QWidget>

// Something assistive technology must tell the user at once, such as a failure, shown
// nowhere on the screen: a notification whose name is the message. Screen readers speak a
// notification when it appears, so each announce makes it appear again.
class AccessibleNotice : public QWidget {
    Q_OBJECT

public:
    explicit AccessibleNotice(QWidget* parent);

    void announce(const QString& message);
};
