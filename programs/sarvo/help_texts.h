#pragma once

#include <string>

#include "platform/window/message_texts.h"

namespace sarvo::resistance {

// Sarvo's instructions for use and the notation, one line feed between lines.
std::string HelpText();

// What Sarvo is, one line feed between lines.
std::string AboutText();

}  // namespace sarvo::resistance
