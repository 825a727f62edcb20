#pragma once
// An edit control: it owns nothing but its handle; its text is set through CWnd.

#include "CWnd.h"

class CEdit : public CWnd {
};
