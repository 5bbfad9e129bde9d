#pragma once

// Resource identifiers of every program's .exe: each has its own icon under the one id.
#define IDI_SARVO 1
