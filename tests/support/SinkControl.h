#pragma once
// Removing a PulseAudio sink and bringing it back, as when a device is
// unplugged and plugged in again. The test command's recorder service does
// it from outside Wine, on request.

#include <string>

namespace robust {

// False, with the reason in why, when the service did not do it.
bool RemoveSink(const std::string& sink, std::string& why);
// Brings the sink back with its name and description; a sink that is still
// there is left alone.
bool RestoreSink(const std::string& sink, std::string& why);

}  // namespace robust
