/*
 * Ends the message-map chain: a message that gets here is reported as unhandled, its result
 * untouched.
 */
#include "CCmdTarget.h"

bool CCmdTarget::ProcessWindowMessage(UINT, WPARAM, LPARAM, LRESULT&)
{
    return false;
}
