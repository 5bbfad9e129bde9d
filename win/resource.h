#pragma once

// Resource identifiers of sarvo.exe.
#define IDI_SARVO 1
