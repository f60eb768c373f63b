#pragma once

#include <QString>

// The eighteen screens of a run, by their design names.
// clang-format off
enum class ScreenId {
    Form1 = 1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9,
    Form10, Form11, Form12, Form13, Form14, Form15, Form16, Form17, Form18
};
// clang-format on

inline QString screenName(ScreenId id)
{
    return QStringLiteral("Form%1").arg(static_cast<int>(id));
}
