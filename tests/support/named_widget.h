#pragma once

#include <QList>
#include <QWidget>

#include <stdexcept>
#include <string>

// The one widget of class T named `name` below `root`, as tests and measurements reach the
// panels' widgets. None, or more than one, throws, which fails the test with the name in the
// message (and ends a measuring program with it).
template <class T>
T& named(const QWidget& root, const char* name)
{
    const QList<T*> found = root.findChildren<T*>(QString::fromUtf8(name));
    if (found.size() != 1)
        throw std::logic_error(std::to_string(found.size()) + " widgets of class " + T::staticMetaObject.className() +
                               " named \"" + name + "\" below " + root.metaObject()->className() + " \"" +
                               root.objectName().toStdString() + "\", not one");
    return *found.front();
}
