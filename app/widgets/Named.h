#pragma once

#include <QString>

// Gives a new widget or action its object name, the name tests and accessibility tools find it by.
template <typename T> T *named(T *object, const QString &name)
{
    object->setObjectName(name);
    return object;
}
