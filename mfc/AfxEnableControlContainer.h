#pragma once
// Lets dialogs host ActiveX controls. The templates of the programs built on
// this layer hold system controls only, so there is nothing to prepare; the
// call stays so that a program's start reads as its steps.

inline void AfxEnableControlContainer()
{
}
