#pragma once

#include <QString>

// Qt gives up inside the QApplication constructor, with an abort and the
// advice to reinstall, when no platform plugin can start. Where Qt chose the
// platform itself that means there is no display it can reach. While a guard
// is held, such a fatal message becomes one line that says so, and the
// program exits with status 1; Qt's other messages wait until release() and
// then go on to the handler that was there before.
//
// Where the user named a platform in QT_QPA_PLATFORM the guard holds
// nothing, so Qt's own messages explain what went wrong with it.
class DisplayGuard
{
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;

    // Restores the previous handler and passes it the held messages, in order.
    void release();
};

// The one line printed where no display can be reached.
QString noDisplayMessage();
