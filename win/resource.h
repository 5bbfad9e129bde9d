#pragma once

// Resource identifiers of sarvo.exe and sarvo-diagrama.exe: each has its own icon under the one id.
#define IDI_SARVO 1
