#pragma once

#include <QString>

// The title every message box and the name prompt show.
inline QString programTitle()
{
    return QStringLiteral("Tamblewick Quiz 2002 - Ver1.00");
}

// The caption of the frame window.
inline QString frameCaption()
{
    return QStringLiteral("Tamblewick Quiz 2002 - ver1.00");
}

// The frame's icon, which some screens share.
constexpr const char *programIconPath()
{
    return ":/resources/icons/program.ico";
}

// The telephone line of the Help box and the congratulations note. The
// number lies in a range kept free for fiction, so it reaches nobody.
inline QString contactNumber()
{
    return QStringLiteral("01632 960123");
}
