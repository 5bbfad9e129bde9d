// Waits until a window of the given class exists, for the installer's test: exit status
// 0 once it does, 1 when a minute passes without it.
#include <windows.h>

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        return 2;
    }
    for (int tenths = 0; tenths < 600; ++tenths) {
        if (FindWindowW(argv[1], nullptr) != nullptr) {
            return 0;
        }
        Sleep(100);
    }
    return 1;
}
