#include "display/window_system.h"

namespace ws {

InputGate Gate;

bool PeekWindowMessage(WindowMessage &message)
{
    return Gate.peekMessage(message);
}

bool MessageBoxYesNo(const char *text, const char *caption, MessageIcon icon)
{
    return Gate.yesNo(text, caption, icon);
}

}  // namespace ws
