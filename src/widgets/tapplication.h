#pragma once
// The application object's part that the window relies on: its title (the caption of the error
// box) and the error box through which a failure that ended a handler is shown.

#include "core/error.h"

#include <QString>

namespace zev {
class HintManager;
}

class TApplication
{
public:
    /// The title before the program sets one: the program file's name without its extension,
    /// the first letter as it is and every other letter in lower case.
    static QString DefaultTitle(const QString &programFile);

    static QString Title();
    static void SetTitle(const QString &title);

    /// The error box: the message (with the full-stop rule), the error icon, one OK button,
    /// captioned with the title.
    static void ShowException(const zev::Error &error);
    /// Makes the error box the reporter of failures that end event handlers.
    static void InstallExceptionReporter();

    /// The application's hints: its hint window class, colour and pause. Created on first use.
    static zev::HintManager &Hints();
    /// Removes the hint window and its manager, as the program does before its window goes.
    static void RemoveHints();
};
