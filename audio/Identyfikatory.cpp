// The interface identifiers the core names, defined here. The system's GUID
// libraries hold all the identifiers of their headers in one object each, so
// linking them for these would bring in some fifty kilobytes of others.
#include <initguid.h>

#include <dsound.h>

DEFINE_GUID(GUID_NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
